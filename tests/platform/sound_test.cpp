/*
 * Checks the embedded click sound, the WAV reader that turns its bytes into samples, and the
 * player that sends them to a device. ReadWav returns an empty optional for input it refuses. The
 * player tests choose the device through SoundHome before opening a SoundPlayer, and compare what
 * was played with the samples from ReadWav.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/click_sound.h"
#include "tests/sound_home.h"

namespace numora::platform {
namespace {

using resources::kClickSound;

TEST(ClickSound, IsAMonoPcmWavOfAbout23Milliseconds) {
  const auto sound = ReadWav(kClickSound);
  ASSERT_TRUE(sound.has_value());
  EXPECT_EQ(sound->channels, 1);
  EXPECT_EQ(sound->sampleRate, 11025);
  EXPECT_EQ(sound->bitsPerSample, 8);
  EXPECT_EQ(sound->samples.size(), 253u);
  EXPECT_NEAR(1000.0 * 253 / 11025, 23.0, 0.5);
  // It is a sound, not silence, and it dies away.
  EXPECT_GT(std::abs(sound->samples[0] - 128), 100);
  // Samples of 8-bit WAV data are unsigned with silence at 128, so loudness is the distance from
  // 128.
  EXPECT_LT(std::abs(sound->samples.back() - 128), 4);
}

// Overwrites bytes in a copy of the shipped sound without changing its length, so at plus the
// patch must fit inside it. Patched(34, {12, 0}) writes a little-endian 12.
std::vector<std::uint8_t> Patched(std::size_t at, std::vector<std::uint8_t> bytes) {
  std::vector<std::uint8_t> wav(kClickSound.begin(), kClickSound.end());
  std::copy(bytes.begin(), bytes.end(), wav.begin() + static_cast<long>(at));
  return wav;
}

TEST(ReadWav, RefusesWhatIsNoPlainPcmWav) {
  const std::vector<std::uint8_t> shipped(kClickSound.begin(), kClickSound.end());
  const struct {
    const char* name;
    std::vector<std::uint8_t> wav;
  } cases[] = {
      {"empty", {}},
      {"cut inside the header", std::vector<std::uint8_t>(shipped.begin(), shipped.begin() + 30)},
      {"no RIFF tag", Patched(0, {'R', 'I', 'F', 'X'})},
      {"not WAVE", Patched(8, {'A', 'V', 'I', ' '})},
      {"compressed format", Patched(20, {2, 0})},
      {"12 bits per sample", Patched(34, {12, 0})},
      {"data chunk longer than the file", Patched(40, {0xff, 0xff, 0, 0})},
      {"format chunk longer than the file", Patched(16, {0xff, 0xff, 0xff, 0x7f})},
      {"data before format", Patched(12, {'d', 'a', 't', 'a'})},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadWav(c.wav).has_value()) << c.name;
}

TEST(SoundPlayer, EveryClickReachesTheDevice) {
  test::SoundHome home;
  home.FileDevice();
  {
    SoundPlayer player(kClickSound);
    ASSERT_TRUE(player.Open());
    // Clicks in quick succession: each cuts off the one before, none is refused.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(player.Play());
    player.Stop();
  }
  const auto samples = home.Samples();
  const auto sound = ReadWav(kClickSound);
  // Must hold before std::equal, which takes its length from the first range alone.
  ASSERT_GE(samples.size(), sound->samples.size());
  EXPECT_TRUE(std::equal(sound->samples.begin(), sound->samples.end(), samples.begin()));
  // A partly written click would leave a remainder; 253 or 506 samples both pass.
  EXPECT_EQ(samples.size() % sound->samples.size(), 0u);
}

TEST(SoundPlayer, WithoutADeviceNothingOpensAndClicksFail) {
  test::SoundHome home;
  home.MissingDevice();
  SoundPlayer player(kClickSound);
  EXPECT_FALSE(player.Open());
  EXPECT_FALSE(player.Play());
  player.Stop();  // harmless
}

TEST(SoundPlayer, ASoundThatIsNoWavNeverPlays) {
  test::SoundHome home;
  home.FileDevice();
  const std::uint8_t junk[] = {1, 2, 3};
  SoundPlayer player(junk);
  EXPECT_FALSE(player.Open());
  EXPECT_FALSE(player.Play());
}

}  // namespace
}  // namespace numora::platform
