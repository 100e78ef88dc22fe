// Figures of this machine that the About dialog reports. Each reader returns nothing when the
// system does not tell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numora::platform {

// True when the processor computes floating point in hardware.
bool HasFloatingPointUnit();

// The memory the system can give to programs without swapping (MemAvailable), in bytes.
std::optional<std::uint64_t> AvailableMemoryBytes();
// MemAvailable of a /proc/meminfo text ("MemAvailable:   123456 kB"), in bytes.
std::optional<std::uint64_t> ParseMemAvailable(std::string_view meminfo);

// The share of the file system holding path that ordinary users may still fill, 0-100.
std::optional<int> FreeSpacePercent(const std::string& path);

// The share of this process's file-descriptor limit that is still free, 0-100. Every window
// connection, socket, file and timer takes a descriptor: when they run out, nothing more
// opens, as when the system's resource heaps ran out.
std::optional<int> FreeDescriptorPercent();
// The same from the figures: descriptors open and the process's limit.
int FreePercent(std::uint64_t used, std::uint64_t limit);

}  // namespace numora::platform
