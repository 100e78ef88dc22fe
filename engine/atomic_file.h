// Replacing a file as a whole. The new content goes to a temporary file in the same folder,
// is flushed to the disk and renamed over the old name: a crash, a full disk or a failed
// write leaves the old file as it was, never a part of the new one.
#pragma once

#include <string_view>

namespace numora {

// Writes content as the file fileName. A symbolic link is followed and survives, a replaced
// file keeps its permissions, and an existing file the user may not write to is left alone
// although its folder would let a new file take its name. On failure returns false with the
// system's error number in error (ENOSPC for a write that came up short).
bool ReplaceFileAtomically(const char* fileName, std::string_view content, int& error);

}  // namespace numora
