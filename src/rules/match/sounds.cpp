/*
 * Reduces a choice of sounds to a single cue for the installed view. Effects and crowd sounds
 * differ only in their track, and both pass through `playSounds`.
 */
#include "rules/match/sounds.h"

#include "core/random.h"
#include "core/scripting/moddable.h"

namespace marrowick {

void playSounds(CueTrack track, const SoundChoice& sounds, std::string_view blockVariable) {
  MODDABLE(playSounds, track, sounds, blockVariable);
  const auto* several = std::get_if<std::vector<std::string>>(&sounds);
  // An empty list cues nothing. A single name is used as it is, without a random draw.
  if (several && several->empty()) return;
  matchView().soundCued(track, several ? randomElement(*several) : std::get<std::string>(sounds),
                        blockVariable);
}

void sfx(const SoundChoice& sounds, std::string_view blockVariable) {
  MODDABLE(sfx, sounds, blockVariable);
  playSounds(CueTrack::effects, sounds, blockVariable);
}

void crowdSfx(const SoundChoice& sounds) {
  MODDABLE(crowdSfx, sounds);
  playSounds(CueTrack::crowd, sounds);
}

void playWhooshIfSilent() {
  if (!matchView().hasPlayedSound()) sfx("whoosh_swish_med_fast_01.wav");
}

}  // namespace marrowick
