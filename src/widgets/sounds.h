// The sounds that more than one screen uses, for `rkPlaySound`, and every change of music.

#pragma once

#include <string_view>

namespace marrowick {

namespace sounds {
inline constexpr std::string_view appear = "UI_Animate_Noise_Glide_Appear_stereo.wav";
inline constexpr std::string_view disappear = "UI_Animate_Noise_Glide_Disappear_stereo.wav";
inline constexpr std::string_view tick = "tik-short.wav";
inline constexpr std::string_view knock = "UI_Click_Tap_Knock_Subtle_Dark_mono.wav";
inline constexpr std::string_view refused = "disabled.wav";
inline constexpr std::string_view buzzer = "06-sirena-cut.wav";
}  // namespace sounds

namespace music {
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view cardPick = "card_pick";
inline constexpr std::string_view season = "season";
inline constexpr std::string_view match = "match";
inline constexpr std::string_view victory = "victory";
inline constexpr std::string_view defeat = "defeat";
}  // namespace music

/// A piece of music, and how it takes over from the one that plays.
struct MusicCue {
  std::string_view music;
  int fadeInMs = 0;
  int fadeOutPreviousMs = 0;
  double startVolume = 0;
};

namespace musicCues {
inline constexpr MusicCue startUp{music::menu, 2000, 100, 90};
inline constexpr MusicCue backToMenu{music::menu, 2000, 300, 30};
inline constexpr MusicCue preGame{music::cardPick, 2000, 500, 0};
inline constexpr MusicCue tipOff{music::match, 1000, 500, 30};
inline constexpr MusicCue afterBreak{music::match, 1000, 500, 20};
inline constexpr MusicCue afterMatch{music::season, 5000, 300, 0};
inline constexpr MusicCue defeat{music::defeat, 2000, 500, 20};

constexpr MusicCue periodOver(std::string_view music) {
  return {music, 2000, 1000, 0};
}
}  // namespace musicCues

void playMusic(const MusicCue& cue);

}  // namespace marrowick
