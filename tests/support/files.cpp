/*
 * Reads and writes whole files through binary streams, so the bytes pass unchanged in both
 * directions.
 */
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace numora::test {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A folder that cannot be made shows up below, when the file fails to open.
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing flushes the buffer, so the check also catches a failed last write.
  out.close();
  EXPECT_TRUE(out) << "cannot write " << path;
}

}  // namespace numora::test
