/*
 * Plays generated sounds through the mixer without an output device and measures the samples that
 * come out. Sounds have a constant level, so one output sample shows the total volume at that
 * moment, in percent through loudnessAfter. Time passes only inside listen, which advances the
 * clock, updates the audio and mixes frame by frame. Successive calls therefore continue where the
 * last one stopped.
 */
#include "engine/audio.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/engine.h"
#include "platform/audio/mixer.h"
#include "platform/clock.h"
#include "support/files_fixture.h"

namespace marrowick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int samplesPerMs = sampleRate / 1000;
constexpr std::int16_t level = 10000;

/// A WAV file in 16-bit mono.
std::string waveFile(const std::vector<std::int16_t>& samples, int rate = sampleRate) {
  const auto bytes = [](std::uint32_t number) {
    return std::string(reinterpret_cast<const char*>(&number), sizeof number);
  };
  const std::string data(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
  // Each 32-bit word here packs two 16-bit fields, the lower half first: format 1 with one
  // channel, then 2 bytes per sample with 16 bits. The 36 counts the header bytes that follow the
  // size field.
  return "RIFF" + bytes(36 + data.size()) + "WAVEfmt " + bytes(16) + bytes(0x0001'0001) +
         bytes(rate) + bytes(rate * 2) + bytes(0x0010'0002) + "data" + bytes(data.size()) + data;
}

class AudioTest : public FilesFixture {
 protected:
  /// A sound whose every sample is `level`, so that the output shows its volume.
  void addSound(const std::string& name, int ms) {
    dataDirectory.write("audio/" + name, waveFile(std::vector(ms * samplesPerMs, level)));
  }

  /// Runs frames of 1/64 s, which the clock adds up exactly, and answers what was played in them.
  std::vector<StereoSample> listen(double seconds) {
    constexpr int frameRate = 64, samplesPerFrame = sampleRate / frameRate;
    // The length must be a whole number of frames, so seconds should be a multiple of 1/64;
    // otherwise the last subspan would reach past the end.
    std::vector<StereoSample> heard(seconds * sampleRate);
    for (std::size_t at = 0; at < heard.size(); at += samplesPerFrame) {
      clock->advance(1.0 / frameRate);
      audio->update();
      audio->mixer().mix(std::span(heard).subspan(at, samplesPerFrame));
    }
    return heard;
  }

  /// In percent of one sound at full volume.
  int loudnessAfter(double seconds) {
    return std::lround(listen(seconds).back().right * 100.0 / level);
  }

  Installed<Clock> clock;
  Installed<Engine> state;
  Installed<Audio> audio{*files, Audio::Output::none};
};

TEST_F(AudioTest, LoudnessIsTrimTimesMixLevelTimesUserVolume) {
  addSound("sfx/ach1.wav", 1000);
  rnSetTrackVolumeAt(AudioTrack::effects, 40);
  rkSetAudioTrackUserVolume100(AudioTrack::effects, 70);
  rkSetAudioTrackUserVolume100(AudioTrack::music, 0);
  rkPlaySound("ach1.wav");
  // The three factors give 0.14, a sample of about 1400. At full user volume 0.5 * 0.4 remains,
  // the 20 percent below, and the muted music track has no effect.
  EXPECT_NEAR(listen(0.25).front().left, level * 0.5 * 0.4 * 0.7, 1);
  rkSetAudioTrackUserVolume100(AudioTrack::effects, 100);
  EXPECT_EQ(loudnessAfter(0.25), 20);
}

TEST_F(AudioTest, LimitsCopiesUntilTheyEndAndClipsTheirSum) {
  addSound("sfx/pop.wav", 250);
  // Five copies get channels 0 to 4 and the sixth is refused. Refusals use up no number, so the
  // next sound that plays gets 5.
  for (int copy = 0; copy < 5; ++copy) EXPECT_EQ(rkPlaySound("pop.wav", 2), copy);
  EXPECT_EQ(rkPlaySound("pop.wav"), noChannel);
  // Five samples of 10000 already add up to 50000, so the sum must stop at the 16-bit maximum
  // instead of wrapping round.
  EXPECT_EQ(listen(0.375).back().left, 32767);
  EXPECT_EQ(rkPlaySound("pop.wav"), noChannel);

  EXPECT_EQ(loudnessAfter(0.25), 0);
  EXPECT_EQ(rkPlaySound("pop.wav", 1, 1), 5);
  EXPECT_EQ(rkPlaySound("pop.wav", 1, 1), noChannel);
}

TEST_F(AudioTest, ASwitchedOffSoundStillCountsAndAnUnreadableOneIsLoggedOnce) {
  EXPECT_EQ(rkPlaySound(""), std::nullopt);
  EXPECT_TRUE(engine().hasPlayedSoundThisTurn);

  dataDirectory.write("audio/sfx/cut.wav", "RIFF");
  dataDirectory.write("audio/sfx/text.mp3", "not a sound");
  // Four attempts leave three log lines, because gone.wav is reported the first time only.
  for (const char* name : {"gone.wav", "gone.wav", "cut.wav", "text.mp3"}) {
    EXPECT_EQ(rkPlaySound(name), noChannel);
  }
  EXPECT_THAT(log->lines, ElementsAre("ERROR: Cannot load sound sfx/gone.wav ",
                                      "ERROR: Cannot load sound sfx/cut.wav ",
                                      "ERROR: Cannot load sound sfx/text.mp3 "));
}

TEST_F(AudioTest, ACheerSubsidesUnlessItIsShort) {
  dataDirectory.write("audio/sfx/long.wav", waveFile(std::vector(2 * 24000, level), 24000));
  addSound("sfx/short.wav", 300);
  const SoundChannel cheer = rkPlaySample(AudioTrack::crowd, "long.wav").value();
  EXPECT_EQ(rnGetSoundVolumeAt(cheer, 300), 100);
  EXPECT_EQ(rnGetSoundVolumeAt(cheer, 1700), 20);
  EXPECT_EQ(rnGetSoundVolumeAt(rkPlaySample(AudioTrack::crowd, "short.wav").value(), 200), 100);
  // One second lies midway between 300 and 1700 ms, so the volume is midway between 100 and 20.
  // The short sound has ended by then and adds nothing.
  EXPECT_EQ(loudnessAfter(1), 60);
}

TEST_F(AudioTest, LoopsCrossFadeEvenInTheMiddleOfAFade) {
  addSound("a.wav", 100);
  addSound("b.wav", 100);
  const SoundChannel first = fadeInCrowd("a.wav", 2000, 0);
  EXPECT_EQ(loudnessAfter(1), 50);
  // Asking for the loop that already plays returns its channel and does not restart it; the next
  // fade still begins at 50.
  EXPECT_EQ(fadeInCrowd("a.wav", 0, 0), first);

  // From 50 down over two seconds, while the other goes from 20 up over one.
  const SoundChannel second = fadeInCrowd("b.wav", 1000, 2000, 20);
  // The old loop is halfway from 50 to 0 and the new one has arrived at 100.
  EXPECT_EQ(loudnessAfter(1), 25 + 100);
  EXPECT_EQ(loudnessAfter(1), 100);
  EXPECT_THAT(audio->playing(), ElementsAre("b.wav"));

  setLoopVolume(LoopSlot::crowd, 500, 10);
  EXPECT_EQ(loudnessAfter(1), 10);
  EXPECT_EQ(engine().crowdLoopID->id, second);

  // The old loop must fade out even though its successor cannot be loaded.
  EXPECT_EQ(fadeInCrowd("gone.wav", 500, 500), noChannel);
  EXPECT_FALSE(engine().crowdLoopID);
  EXPECT_EQ(loudnessAfter(2), 0);
  EXPECT_THAT(audio->playing(), IsEmpty());
}

TEST_F(AudioTest, MusicLoopsWithoutAGap) {
  // Half a second holds 220 whole periods of 440 Hz, so the end of the file meets its start and
  // the same formula describes every repeat.
  const auto tone = [](std::size_t at) {
    return level * std::sin(2 * std::numbers::pi * 440 * at / sampleRate);
  };
  std::vector<std::int16_t> samples(sampleRate / 2);
  for (std::size_t at = 0; at < samples.size(); ++at) samples[at] = tone(at);
  dataDirectory.write("audio/tone.wav", waveFile(samples));
  const std::string stem = dataDirectory.path() / "audio/tone";
  // Needs the lame encoder on the machine that runs the tests.
  ASSERT_EQ(std::system(("lame --quiet -V 2 '" + stem + ".wav' '" + stem + ".mp3'").c_str()), 0);

  fadeInMusic("tone", 0, 0);
  const std::vector<StereoSample> heard = listen(2);
  for (std::size_t at = 0; at < heard.size(); ++at) {
    // Four rounds are compared sample by sample, so a gap or shift at a seam would show; the
    // tolerance of a tenth allows for lossy coding.
    ASSERT_NEAR(heard[at].right, tone(at), level / 10) << "at sample " << at;
  }
}

}  // namespace
}  // namespace marrowick
