// Replacing a file so that it is always either the older file or the whole new one: the new
// contents go to a temporary file in the target's folder, are flushed to the disk and renamed
// over the target. On failure the older file is left as it was and the temporary is removed.
// The state file and the saved spreadsheets both go through here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace numora {

// Fills the temporary file, given as an open descriptor and by name (for writers that open
// the file themselves). Returns false with the system's error number to give up.
using FillTemporary = std::function<bool(int fd, const std::string& tempPath, int& error)>;

// Replaces the file name stands for with what fill writes. Symbolic links are followed and
// kept (the file they name is replaced, also when it does not exist yet), except another
// user's link in a folder everyone may write to; a file the user may not write to is not
// replaced; a new file gets the older file's permissions, else 0666 less the umask.
// Temporaries of earlier saves whose process is gone are removed. On failure returns false
// with the system's error number (ENOSPC for a short write).
bool ReplaceFileAtomically(const std::string& name, const FillTemporary& fill, int& error);
bool WriteFileAtomically(const std::string& name, std::string_view bytes, int& error);

// The same with the reason in words: the system's text, or the one a writer gave.
using FillTemporaryText =
    std::function<bool(int fd, const std::string& tempPath, std::string& reason)>;
bool ReplaceFileAtomically(const std::string& name, const FillTemporaryText& fill,
                           std::string& reason);
bool WriteFileAtomically(const std::string& name, std::string_view bytes, std::string& reason);

}  // namespace numora
