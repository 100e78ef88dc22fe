// The layers of docs/layers.md: every #include of the program's own headers goes to the
// folder itself or to one the list allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::set<std::string>>& AllowedIncludes() {
  static const std::map<std::string, std::set<std::string>> allowed = {
      {"base", {}},
      {"functions", {"base"}},
      {"engine", {"functions", "base", "resources"}},
      {"keys", {"engine", "functions", "base"}},
      {"windows/core", {"engine", "functions", "base"}},
      {"headless", {"windows/core", "keys", "engine", "functions", "base"}},
      {"converter/core", {"base"}},
      {"platform", {"resources", "base"}},
      {"converter", {"converter/core", "platform", "resources", "base"}},
      {"windows", {"windows/core", "keys", "engine", "functions", "base", "platform", "resources"}},
      {"shell",
       {"windows", "windows/core", "headless", "keys", "engine", "functions", "base", "platform",
        "resources"}},
      {"resources", {}},
  };
  return allowed;
}

// The layer a path (relative to the source root) belongs to: the core folders before their
// parents.
std::string LayerOf(const std::string& path) {
  // rfind with position 0 matches only at the front, so it is a prefix test. "windows/core/a.h"
  // gives "windows/core" and "windows/a.h" gives "windows"; a path without a slash comes back
  // whole.
  if (path.rfind("converter/core/", 0) == 0) return "converter/core";
  if (path.rfind("windows/core/", 0) == 0) return "windows/core";
  return path.substr(0, path.find('/'));
}

// The quoted includes of a file.
std::vector<std::string> QuotedIncludes(const fs::path& file) {
  std::vector<std::string> includes;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto start = line.find_first_not_of(" \t");
    // The directive must follow the leading blanks directly and be written without a space after
    // the hash sign.
    if (start == std::string::npos || line.compare(start, 8, "#include") != 0) continue;
    const auto open = line.find('"', start);
    // The guard is needed because npos + 1 is 0, which would restart the search at the front.
    // Angle-bracket includes have no quotes and drop out here.
    const auto close = open == std::string::npos ? open : line.find('"', open + 1);
    if (close != std::string::npos) includes.push_back(line.substr(open + 1, close - open - 1));
  }
  return includes;
}

TEST(Layers, EveryIncludeFollowsTheLayerList) {
  // The macro names the tests folder, whose parent is the source root.
  const fs::path root = fs::path(NUMORA_TEST_DIR).parent_path();
  int filesRead = 0;
  for (const auto& [layer, allowed] : AllowedIncludes()) {
    const fs::path folder = root / layer;
    // A recursive iterator throws on a folder that does not exist, so such layers are passed over;
    // the count at the end catches a wrong root.
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp" && extension != ".inc") continue;
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      if (LayerOf(relative) != layer) continue;  // a core folder is read as its own layer
      ++filesRead;
      for (const std::string& include : QuotedIncludes(entry.path())) {
        EXPECT_EQ(include.find(".."), std::string::npos) << relative << " includes " << include;
        // LayerOf takes the layer from the text before a slash, so the include must carry its
        // folder and be free of parent steps for the lookup below to mean anything.
        EXPECT_NE(include.find('/'), std::string::npos)
            << relative << " includes " << include << " without its folder";
        const std::string target = LayerOf(include);
        // For a file in keys, an engine header passes and a headless header fails.
        EXPECT_TRUE(target == layer || allowed.count(target))
            << relative << " includes " << include << ": " << layer << " may not use " << target;
      }
    }
  }
  EXPECT_GT(filesRead, 50);  // the tree was found
}

// Key codes and command numbers are named in resources/codes/codes.h only, text numbers in
// resources/codes/text_numbers.h only: a name given to one of those numbers anywhere else would
// be a second source that can drift from the first.
TEST(Codes, KeyAndCommandNumbersAreNamedInOnePlace) {
  const fs::path root = fs::path(NUMORA_TEST_DIR).parent_path();
  const std::regex codeNaming(R"((constexpr int|^\s*) *k(Cmd|Key)\w+ = \d)");
  const std::regex textNaming(R"((constexpr int|^\s*) *kText\w+ = \d)");
  for (const auto& [layer, allowed] : AllowedIncludes()) {
    const fs::path folder = root / layer;
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      if (LayerOf(relative) != layer) continue;
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      const bool codesSource = relative == "resources/codes/codes.h";
      const bool textsSource = relative == "resources/codes/text_numbers.h";
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = relative + ":" + std::to_string(number) + ": " + line;
        if (!codesSource) {
          EXPECT_FALSE(std::regex_search(line, codeNaming)) << where;
        }
        if (!textsSource) {
          EXPECT_FALSE(std::regex_search(line, textNaming)) << where;
        }
      }
    }
  }
}

// Texts are asked for by name and the string tables give their entries by name: a bare number
// (a text fetched or an entry written as digits) anywhere in the program, its tests, its
// benchmarks or its fuzz targets would be a second source of the number.
TEST(Codes, TextNumbersAreNamedInOnePlace) {
  const fs::path root = fs::path(NUMORA_TEST_DIR).parent_path();
  const std::regex bareFetch(R"((^|[^\w])(LoadText|SourceText|Text)\(\s*\d)");
  const std::regex bareEntry(R"(^\s*\{\s*\d)");
  int tablesRead = 0;
  for (const char* top : {"base", "functions", "engine", "keys", "windows", "headless", "converter",
                          "platform", "shell", "resources", "tests", "bench", "fuzz"}) {
    const fs::path folder = root / top;
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string relative = fs::relative(entry.path(), root).generic_string();
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp" && extension != ".inc") continue;
      if (relative == "resources/codes/text_numbers.h") continue;
      const bool table = relative.rfind("resources/strings/", 0) == 0;
      tablesRead += table;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        const std::string where = relative + ":" + std::to_string(number) + ": " + line;
        EXPECT_FALSE(std::regex_search(line, bareFetch)) << where;
        if (table) {
          EXPECT_FALSE(std::regex_search(line, bareEntry)) << where;
        }
      }
    }
  }
  EXPECT_GT(tablesRead, 0);  // the string tables were found
}

}  // namespace
