// The key click "BUTTON": a WAV file (RIFF, PCM, one channel, 11025 samples per second, 8 bits
// per sample) of 253 samples, about 23 milliseconds. The samples are made here, when the
// program is compiled: a 1378 Hz square burst (8 samples a period) that dies away, so the
// click is short and dry on any speaker.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace numora::resources {

inline constexpr int kClickSampleRate = 11025;
inline constexpr int kClickSamples = 253;

namespace click_detail {

inline constexpr std::size_t kHeaderBytes = 44;
// RIFF chunks are padded to an even length.
inline constexpr std::size_t kPad = kClickSamples % 2;
inline constexpr std::size_t kWavBytes = kHeaderBytes + kClickSamples + kPad;

constexpr void PutText(std::array<std::uint8_t, kWavBytes>& wav, std::size_t at, const char* text) {
  for (std::size_t i = 0; i < 4; ++i) wav[at + i] = static_cast<std::uint8_t>(text[i]);
}

constexpr void PutLittle(std::array<std::uint8_t, kWavBytes>& wav, std::size_t at,
                         std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) wav[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// 8-bit PCM is unsigned: silence is 128.
constexpr std::uint8_t ClickSample(int index) {
  int amplitude = 112;
  for (int i = 0; i < index / 4; ++i) amplitude = amplitude * 15 / 16;
  const int high = (index / 4) % 2 == 0 ? 1 : -1;
  return static_cast<std::uint8_t>(128 + high * amplitude);
}

constexpr std::array<std::uint8_t, kWavBytes> MakeClickWav() {
  std::array<std::uint8_t, kWavBytes> wav{};
  PutText(wav, 0, "RIFF");
  PutLittle(wav, 4, static_cast<std::uint32_t>(kWavBytes - 8), 4);
  PutText(wav, 8, "WAVE");
  PutText(wav, 12, "fmt ");
  PutLittle(wav, 16, 16, 4);                // size of the format chunk
  PutLittle(wav, 20, 1, 2);                 // PCM
  PutLittle(wav, 22, 1, 2);                 // one channel
  PutLittle(wav, 24, kClickSampleRate, 4);  // samples per second
  PutLittle(wav, 28, kClickSampleRate, 4);  // bytes per second
  PutLittle(wav, 32, 1, 2);                 // bytes per sample frame
  PutLittle(wav, 34, 8, 2);                 // bits per sample
  PutText(wav, 36, "data");
  PutLittle(wav, 40, kClickSamples, 4);
  for (int i = 0; i < kClickSamples; ++i) wav[kHeaderBytes + i] = ClickSample(i);
  return wav;
}

}  // namespace click_detail

inline constexpr std::array<std::uint8_t, click_detail::kWavBytes> kClickSound =
    click_detail::MakeClickWav();

}  // namespace numora::resources
