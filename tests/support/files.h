// Whole files for the tests: read as they are, written with the folders they need.
#pragma once

#include <string>

namespace numora::test {

// The bytes of the file, or nothing when it cannot be read.
std::string ReadFile(const std::string& path);
// Writes the bytes, creating the file's folder; a file that cannot be written fails the test.
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace numora::test
