// The process in the locale the environment names (LANG, LC_ALL), as Qt puts the programs,
// for the life of the object; "C" again after it. ctest runs the tests that use it under real
// pt_BR and en_US locales, naming the one that must be in force in NUMORA_TEST_LOCALE.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace numora::test {

class UserLocale {
 public:
  UserLocale() : active_(Name(std::setlocale(LC_ALL, ""))) {}
  ~UserLocale() { std::setlocale(LC_ALL, "C"); }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

  // Fails when a locale was required and another one is in force.
  ::testing::AssertionResult AsRequired() const {
    const char* required = std::getenv("NUMORA_TEST_LOCALE");
    if (!required || active_.find(required) != std::string::npos)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "locale " << required << " is not in force ("
                                         << (active_.empty() ? "none" : active_) << ")";
  }

 private:
  static std::string Name(const char* name) { return name ? name : ""; }
  std::string active_;
};

}  // namespace numora::test
