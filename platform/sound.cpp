#include "platform/sound.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstring>

namespace numora::platform {
namespace {

std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

bool IsTag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// A machine without a sound card is normal: ALSA's own complaints stay off the terminal.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// The ALSA functions the player calls. The library is loaded on the first Open, after the
// window is up, so that starting the calculator does not wait for it.
struct Alsa {
  decltype(&snd_lib_error_set_handler) lib_error_set_handler;
  decltype(&snd_pcm_open) pcm_open;
  decltype(&snd_pcm_set_params) pcm_set_params;
  decltype(&snd_pcm_sw_params_malloc) pcm_sw_params_malloc;
  decltype(&snd_pcm_sw_params_current) pcm_sw_params_current;
  decltype(&snd_pcm_sw_params_set_start_threshold) pcm_sw_params_set_start_threshold;
  decltype(&snd_pcm_sw_params) pcm_sw_params;
  decltype(&snd_pcm_sw_params_free) pcm_sw_params_free;
  decltype(&snd_pcm_drop) pcm_drop;
  decltype(&snd_pcm_prepare) pcm_prepare;
  decltype(&snd_pcm_writei) pcm_writei;
  decltype(&snd_pcm_recover) pcm_recover;
  decltype(&snd_pcm_close) pcm_close;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The loaded library's functions, or null when the machine has no ALSA: then there is no
// sound system, as without a sound card. Loaded once; the library stays for the process.
const Alsa* LoadAlsa() {
  static Alsa alsa;
  static const bool loaded = [] {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    Alsa& a = alsa;
    const bool all = Resolve(library, "snd_lib_error_set_handler", a.lib_error_set_handler) &&
                     Resolve(library, "snd_pcm_open", a.pcm_open) &&
                     Resolve(library, "snd_pcm_set_params", a.pcm_set_params) &&
                     Resolve(library, "snd_pcm_sw_params_malloc", a.pcm_sw_params_malloc) &&
                     Resolve(library, "snd_pcm_sw_params_current", a.pcm_sw_params_current) &&
                     Resolve(library, "snd_pcm_sw_params_set_start_threshold",
                             a.pcm_sw_params_set_start_threshold) &&
                     Resolve(library, "snd_pcm_sw_params", a.pcm_sw_params) &&
                     Resolve(library, "snd_pcm_sw_params_free", a.pcm_sw_params_free) &&
                     Resolve(library, "snd_pcm_drop", a.pcm_drop) &&
                     Resolve(library, "snd_pcm_prepare", a.pcm_prepare) &&
                     Resolve(library, "snd_pcm_writei", a.pcm_writei) &&
                     Resolve(library, "snd_pcm_recover", a.pcm_recover) &&
                     Resolve(library, "snd_pcm_close", a.pcm_close);
    if (!all) dlclose(library);
    return all;
  }();
  return loaded ? &alsa : nullptr;
}

// The sound buffer the device keeps: room for several clicks, so one write always fits.
constexpr unsigned kLatencyMicroseconds = 100000;

}  // namespace

std::optional<PcmSound> ReadWav(std::span<const std::uint8_t> wav) {
  if (wav.size() < 12 || !IsTag(wav, 0, "RIFF") || !IsTag(wav, 8, "WAVE")) return std::nullopt;
  PcmSound sound;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= wav.size()) {
    const std::size_t size = Little(wav, at + 4, 4);
    const std::size_t body = at + 8;
    if (size > wav.size() - body) return std::nullopt;
    if (IsTag(wav, at, "fmt ")) {
      if (size < 16 || Little(wav, body, 2) != 1) return std::nullopt;  // 1: plain PCM
      sound.channels = static_cast<int>(Little(wav, body + 2, 2));
      sound.sampleRate = static_cast<int>(Little(wav, body + 4, 4));
      sound.bitsPerSample = static_cast<int>(Little(wav, body + 14, 2));
      haveFormat = true;
    } else if (IsTag(wav, at, "data")) {
      if (!haveFormat) return std::nullopt;
      sound.samples = wav.subspan(body, size);
      const bool known = (sound.bitsPerSample == 8 || sound.bitsPerSample == 16) &&
                         sound.channels >= 1 && sound.channels <= 2 && sound.sampleRate > 0;
      return known ? std::optional(sound) : std::nullopt;
    }
    at = body + size + size % 2;
  }
  return std::nullopt;
}

SoundPlayer::SoundPlayer(std::span<const std::uint8_t> wav, std::string device)
    : sound_(ReadWav(wav)), device_(std::move(device)) {}

SoundPlayer::~SoundPlayer() {
  Close();
}

bool SoundPlayer::Open() {
  if (pcm_) return true;
  if (!sound_) return false;
  const Alsa* alsa = LoadAlsa();
  if (!alsa) return false;
  const Alsa& a = *alsa;
  a.lib_error_set_handler(QuietAlsa);
  snd_pcm_t* pcm = nullptr;
  if (a.pcm_open(&pcm, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
    return false;
  const snd_pcm_format_t format =
      sound_->bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
  bool ready =
      a.pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED,
                       static_cast<unsigned>(sound_->channels),
                       static_cast<unsigned>(sound_->sampleRate), 1, kLatencyMicroseconds) == 0;
  // A click is far shorter than the buffer: it must start as soon as it is written.
  snd_pcm_sw_params_t* sw = nullptr;
  if (ready && a.pcm_sw_params_malloc(&sw) == 0) {
    ready = a.pcm_sw_params_current(pcm, sw) == 0 &&
            a.pcm_sw_params_set_start_threshold(pcm, sw, 1) == 0 && a.pcm_sw_params(pcm, sw) == 0;
    a.pcm_sw_params_free(sw);
  } else {
    ready = false;
  }
  if (!ready) {
    a.pcm_close(pcm);
    return false;
  }
  pcm_ = pcm;
  return true;
}

bool SoundPlayer::Play() {
  if (!Open()) return false;
  const snd_pcm_uframes_t frames =
      sound_->samples.size() /
      static_cast<std::size_t>(sound_->channels * sound_->bitsPerSample / 8);
  const Alsa& a = *LoadAlsa();  // loaded: the device is open
  a.pcm_drop(pcm_);
  if (a.pcm_prepare(pcm_) < 0) return false;
  snd_pcm_sframes_t written = a.pcm_writei(pcm_, sound_->samples.data(), frames);
  if (written == -EAGAIN) return true;  // the device is busy: this click is skipped
  if (written < 0 && a.pcm_recover(pcm_, static_cast<int>(written), 1) == 0)
    written = a.pcm_writei(pcm_, sound_->samples.data(), frames);
  return written >= 0 || written == -EAGAIN;
}

void SoundPlayer::Stop() {
  if (pcm_) LoadAlsa()->pcm_drop(pcm_);
}

void SoundPlayer::Close() {
  if (!pcm_) return;
  LoadAlsa()->pcm_close(pcm_);
  pcm_ = nullptr;
}

}  // namespace numora::platform
