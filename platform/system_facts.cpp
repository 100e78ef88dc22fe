/*
 * Reads a few figures about the machine afresh on each call, from the processor, /proc and the
 * file system, and keeps no state between calls. Two of them split reading from arithmetic:
 * AvailableMemoryBytes fetches text and hands it to ParseMemAvailable, and FreeDescriptorPercent
 * counts entries and hands the count to FreePercent, so both helpers work on plain values. An
 * empty optional means the figure could not be had, which differs from a real 0.
 */
#include "platform/system_facts.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cctype>
#include <fstream>
#include <limits>
#include <sstream>

#if defined(__i386__)
#include <cpuid.h>
#endif

namespace numora::platform {

bool HasFloatingPointUnit() {
#if defined(__x86_64__) || defined(__aarch64__) || defined(__ARM_FP) || defined(__riscv_flen)
  return true;  // part of every processor of these architectures (ABIs pass floats in it)
#elif defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (edx & 1u) != 0;  // bit 0: FPU on chip
#else
  return false;
#endif
}

std::optional<std::uint64_t> ParseMemAvailable(std::string_view meminfo) {
  constexpr std::string_view kKey = "MemAvailable:";
  std::size_t at = 0;
  while (at < meminfo.size()) {
    std::size_t end = meminfo.find('\n', at);
    if (end == std::string_view::npos) end = meminfo.size();
    std::string_view line = meminfo.substr(at, end - at);
    // Steps over the newline; after a last line without one this passes the end, and the loop
    // condition stops there.
    at = end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    std::uint64_t kilobytes = 0;
    std::size_t digits = 0;
    for (; digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]));
         ++digits) {
      const std::uint64_t digit = static_cast<std::uint64_t>(line[digits] - '0');
      // Tested before the digit is added, so neither the sum nor the later multiplication by 1024
      // can wrap.
      if (kilobytes > (std::numeric_limits<std::uint64_t>::max() / 1024 - digit) / 10)
        return std::nullopt;
      kilobytes = kilobytes * 10 + digit;
    }
    // The unit must follow exactly: "123456 kB" gives 126418944, a bare "123456" gives nothing.
    if (digits == 0 || line.substr(digits) != " kB") return std::nullopt;
    return kilobytes * 1024;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> AvailableMemoryBytes() {
  std::ifstream file("/proc/meminfo");
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return ParseMemAvailable(text.str());
}

std::optional<int> FreeSpacePercent(const std::string& path) {
  struct statvfs fs {};
  // Pseudo file systems such as /proc report zero blocks, which would divide by zero below.
  if (statvfs(path.c_str(), &fs) != 0 || fs.f_blocks == 0) return std::nullopt;
  return static_cast<int>(static_cast<unsigned long long>(fs.f_bavail) * 100 / fs.f_blocks);
}

int FreePercent(std::uint64_t used, std::uint64_t limit) {
  // Checked first because the unsigned subtraction below would wrap.
  if (limit == 0 || used >= limit) return 0;
  return static_cast<int>((limit - used) * 100 / limit);
}

std::optional<int> FreeDescriptorPercent() {
  struct rlimit limit {};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  DIR* dir = opendir("/proc/self/fd");
  if (!dir) return std::nullopt;
  std::uint64_t open = 0;
  while (const dirent* entry = readdir(dir)) {
    // Leaves out "." and "..", which are no descriptors.
    if (entry->d_name[0] != '.') ++open;
  }
  closedir(dir);
  return FreePercent(open > 0 ? open - 1 : 0, limit.rlim_cur);  // less the one reading the folder
}

}  // namespace numora::platform
