// Reading files that come from outside: only regular files, which never block.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace numora {

// Opens a regular file for reading. A FIFO or a device is refused, and opening never waits
// for one: it is no file of ours and must not freeze the calculator. Returns nullptr on
// failure, with errno set when the system refused the file and left unchanged when it is not
// a regular file.
FILE* OpenRegularFile(const char* fileName);

// What reading a whole file can end in.
enum class FileRead { Done, CannotOpen, NotRegular, TooLarge, ReadFailed };

// Reads the whole of a regular file of at most limit bytes into content. error holds the
// system's error number for CannotOpen and ReadFailed.
FileRead ReadRegularFile(const char* fileName, size_t limit, std::string& content, int& error);

}  // namespace numora
