/*
 * Starts music by handing a cue's values to the audio engine.
 */
#include "widgets/sounds.h"

#include "engine/audio.h"

namespace marrowick {

void playMusic(const MusicCue& cue) {
  fadeInMusic(cue.music, cue.fadeInMs, cue.fadeOutPreviousMs, cue.startVolume);
}

}  // namespace marrowick
