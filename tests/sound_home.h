// A temporary HOME whose ALSA configuration the test chooses, so that no test touches the
// machine's sound devices: FileDevice() sends the samples to a file, MissingDevice() names a
// card that does not exist. ALSA reads the configuration anew at the next open.
#pragma once

#include <alsa/asoundlib.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace numora::test {

class SoundHome {
 public:
  SoundHome() {
    char pattern[] = "/tmp/numora-sound-XXXXXX";
    home_ = mkdtemp(pattern);
    if (const char* old = getenv("HOME")) oldHome_ = old;
    setenv("HOME", home_.c_str(), 1);
  }
  ~SoundHome() {
    snd_config_update_free_global();
    if (!oldHome_.empty()) setenv("HOME", oldHome_.c_str(), 1);
    std::filesystem::remove_all(home_);
  }
  SoundHome(const SoundHome&) = delete;
  SoundHome& operator=(const SoundHome&) = delete;

  void FileDevice() {
    Configure("pcm.!default { type file; slave.pcm \"null\"; file \"" + OutPath() +
              "\"; format \"raw\" }\n");
  }
  void MissingDevice() { Configure("pcm.!default { type hw; card 63 }\n"); }

  std::string OutPath() const { return home_ + "/OUT"; }
  // The samples the device received.
  std::vector<unsigned char> Samples() const {
    std::ifstream in(OutPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  void Configure(const std::string& text) {
    std::ofstream(home_ + "/.asoundrc") << text;
    snd_config_update_free_global();
  }

  std::string home_;
  std::string oldHome_;
};

}  // namespace numora::test
