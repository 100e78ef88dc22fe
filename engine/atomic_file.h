// Replacing a file so that it is always either the older file or the whole new one: the new
// contents go to a temporary file in the target's folder, are flushed to the disk and renamed
// over the target. On failure the older file is left as it was and the temporary is removed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace numora {

// Fills the temporary file, given as an open descriptor and by name (for writers that open
// the file themselves). Returns false with a reason to give up.
using FillTemporary = std::function<bool(int fd, const std::string& tempPath, std::string& reason)>;

// Replaces target with what fill writes. A symbolic link is kept: the file it names is
// replaced. A new file gets the older file's permissions, else the usual ones (0666 less the
// umask). On failure returns false, reason saying why in words.
bool ReplaceFileAtomically(const std::string& target, const FillTemporary& fill,
                           std::string& reason);

// The same with the bytes given.
bool WriteFileAtomically(const std::string& target, std::string_view bytes, std::string& reason);

}  // namespace numora
