// Short sounds played from memory on the desktop's "default" sound device (ALSA). Writes never
// block: a click that does not fit the device's buffer at once is skipped, never waited for.
// No Qt here, so the key-path benchmark can measure the click on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct _snd_pcm;

namespace numora::platform {

// The parts of a WAV file (RIFF, uncompressed PCM) a player needs.
struct PcmSound {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::span<const std::uint8_t> samples;
};

// The sound in a WAV file held in memory, or nothing when it is no PCM WAV file of 8 or 16 bits.
std::optional<PcmSound> ReadWav(std::span<const std::uint8_t> wav);

class SoundPlayer {
 public:
  explicit SoundPlayer(std::span<const std::uint8_t> wav, std::string device = "default");
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Opens the device for the sound's format; true when it could (the sound system is present).
  // It stays open until Close: opening costs milliseconds, a key may not.
  bool Open();
  bool IsOpen() const { return pcm_ != nullptr; }
  // Starts the sound, cutting off the previous one if it still plays; false when the device
  // refused it.
  bool Play();
  // Silences a sound still playing.
  void Stop();
  // Lets the device go (other programs may need it when it is not shared); Play opens it again.
  void Close();

 private:
  std::optional<PcmSound> sound_;
  std::string device_;
  _snd_pcm* pcm_ = nullptr;
};

}  // namespace numora::platform
