// Saving a file so that nothing the user has is lost, for every writer of both programs (the
// state files, the settings files, the program listings, the schedule's spreadsheets, the
// paper tape).
//
// A regular file, or a name where no file exists yet, is replaced atomically: the new contents
// go to a temporary file in the target's folder, every write, the flush to the disk and the
// close are checked, and only then is the temporary renamed over the target. On any failure
// (a full disk above all) the older file stays byte for byte as it was and the temporary is
// removed.
//
// A name that exists and is not a regular file is never replaced. A character device or a FIFO
// is written through: the contents are made in memory first, then written to it whole (so
// `--save /dev/stdout | …` works, and /dev/null stays a device). A folder, a socket or a disk
// device is refused.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace numora {

// Fills the file being saved, given as an open descriptor and by a name that opens that same
// file (for writers that open the file themselves). Returns false with the system's error
// number to give up.
using FillTemporary = std::function<bool(int fd, const std::string& tempPath, int& error)>;

// Saves what fill writes under name, as above. Symbolic links are followed and kept (the file
// they name is replaced, also when it does not exist yet), except another user's link in a
// folder everyone may write to; a file the user may not write to is not replaced; a new file
// gets the older file's permissions, else 0666 less the umask. Temporaries of earlier saves
// whose process is gone are removed. On failure returns false with the system's error number:
// ENOSPC for a full disk (also a short write), EISDIR for a folder, ENXIO for a socket or a
// FIFO that no program reads, EPERM for a disk device.
bool ReplaceFileAtomically(const std::string& name, const FillTemporary& fill, int& error);
bool WriteFileAtomically(const std::string& name, std::string_view bytes, int& error);

// The same with the reason in words: the system's text, the one a writer gave, or what the
// target is when it is refused.
using FillTemporaryText =
    std::function<bool(int fd, const std::string& tempPath, std::string& reason)>;
bool ReplaceFileAtomically(const std::string& name, const FillTemporaryText& fill,
                           std::string& reason);
bool WriteFileAtomically(const std::string& name, std::string_view bytes, std::string& reason);

// Writes all of bytes to fd (a file, a pipe or a device), going on after partial writes; false
// with the system's error number when a write fails, ENOSPC when one writes nothing or fails
// after one that came up short.
bool WriteAllBytes(int fd, std::string_view bytes, int& error);

// The system calls through which the writer puts the bytes of a save on the disk. Tests put
// their own in place to stand in for a full disk; nullptr gives the system's back.
struct FileWriteCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
};
void UseFileWriteCalls(const FileWriteCalls* calls);

}  // namespace numora
