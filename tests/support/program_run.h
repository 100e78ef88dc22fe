// One run of a built program from a test, through the shell: its exit status and everything
// it wrote, standard error included.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace numora::test {

struct ProgramRun {
  int status;
  std::string output;
};

inline ProgramRun RunProgram(const std::string& command) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {-1, ""};
  std::string output;
  char buffer[512];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A configuration folder of its own for the programs a test runs ($XDG_CONFIG_HOME), so
// that no kept Idioma of another test steers their language; removed afterwards.
class PrivateConfig {
 public:
  PrivateConfig() {
    char folder[] = "/tmp/numora_config_XXXXXX";
    if (mkdtemp(folder) != nullptr) path_ = folder;
  }
  ~PrivateConfig() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  PrivateConfig(const PrivateConfig&) = delete;
  PrivateConfig& operator=(const PrivateConfig&) = delete;
  const std::string& Path() const { return path_; }
  // The environment that hands the folder to a program.
  std::string Environment() const { return "XDG_CONFIG_HOME='" + path_ + "'"; }

 private:
  std::string path_;
};

}  // namespace numora::test
