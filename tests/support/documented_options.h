// The options that a program's manual page and the README name, read off the pages, so that a
// test can hold them against the program's table of options.
#pragma once

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/files.h"

namespace numora::test {

// The terms of the manual page's options section (OPÇÕES, or OPTIONS in the English page):
// for the first word of each line after ".TP", the placeholder written after it ("" when
// none), with the page's "\-" read as '-' and its font changes dropped.
inline std::map<std::string, std::string> ManualPageTerms(const std::string& page) {
  std::map<std::string, std::string> terms;
  std::istringstream lines(ReadFile(page));
  std::string line;
  bool inOptions = false;
  bool term = false;
  auto plain = [](std::string text) {
    for (const char* mark : {"\\-", "\\fI", "\\fR", "\\fB", "\""}) {
      const std::string written = std::string(mark) == "\\-" ? "-" : "";
      for (size_t at; (at = text.find(mark)) != std::string::npos;)
        text.replace(at, std::string(mark).size(), written);
    }
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  };
  while (std::getline(lines, line)) {
    if (line.starts_with(".SH")) inOptions = line == ".SH OPÇÕES" || line == ".SH OPTIONS";
    if (!inOptions) continue;
    if (term) {
      std::istringstream words(line);
      std::string macro, name, rest;
      words >> macro >> name;
      std::getline(words, rest);
      terms[plain(name)] = plain(rest);
    }
    term = line == ".TP";
  }
  return terms;
}

// The options that the manual page describes.
inline std::set<std::string> ManualPageOptions(const std::string& page) {
  std::set<std::string> options;
  for (const auto& [name, placeholder] : ManualPageTerms(page)) options.insert(name);
  return options;
}

// The long options ("--name") in the first code block after the README's heading.
inline std::set<std::string> ReadmeOptions(const std::string& readme, const std::string& heading) {
  const std::string text = ReadFile(readme);
  const size_t section = text.find("\n" + heading + "\n");
  if (section == std::string::npos) return {};
  const size_t open = text.find("```", section);
  const size_t close = open == std::string::npos ? open : text.find("```", open + 3);
  if (close == std::string::npos) return {};
  const std::string block = text.substr(open + 3, close - open - 3);
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), option);
       it != std::sregex_iterator(); ++it)
    options.insert(it->str());
  return options;
}

}  // namespace numora::test
