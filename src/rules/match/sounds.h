// Sound cues, which play in step with the animations queued before them.

#pragma once

#include <string>
#include <variant>
#include <vector>

#include "rules/match/match_view.h"

namespace marrowick {

/// One file, or several to pick from at random.
using SoundChoice = std::variant<std::string, std::vector<std::string>>;

void playSounds(CueTrack track, const SoundChoice& sounds, std::string_view blockVariable = {});
void sfx(const SoundChoice& sounds, std::string_view blockVariable = {});
void crowdSfx(const SoundChoice& sounds);

/// For a play that has made no sound since the view's `forgetSounds`.
void playWhooshIfSilent();

}  // namespace marrowick
