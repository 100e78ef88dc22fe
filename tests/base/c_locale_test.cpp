// The core writes and reads numbers in the C conventions whatever the user's locale is. The
// test program runs a second time under pt_BR.UTF-8 (see tests/CMakeLists.txt), where the
// C library's own conversions would use a decimal comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "base/c_locale.h"
#include "base/format.h"
#include "tests/test_support.h"

namespace numora {
namespace {

TEST(CLocale, NumbersStayInTheCConventionsUnderTheUsersLocale) {
  const char* active = std::setlocale(LC_ALL, "");
  // ctest runs it only under the pt_BR locale it builds; a run by hand may not have it.
  if (std::getenv("NUMORA_REQUIRE_PT_BR") == nullptr) {
    std::setlocale(LC_ALL, "C");
    GTEST_SKIP() << "ctest runs this under pt_BR.UTF-8";
  }
  ASSERT_TRUE(active && std::strstr(active, "pt_BR")) << "the pt_BR.UTF-8 locale is not in force";
  // The user's locale is really active: the plain C library uses the comma.
  char plain[32];
  std::snprintf(plain, sizeof plain, "%.2f", 1.5);
  EXPECT_STREQ(plain, "1,50");

  char text[32];
  FormatC(text, sizeof text, "%.*LG", 15, 1.0L / 3.0L);
  EXPECT_STREQ(text, "0.333333333333333");
  EXPECT_EQ(ReadRealC("2.5"), 2.5L);
  char number[kFormatTextSize];
  EXPECT_STREQ(FormatNumber(number, 1234.5L, 9, 2, ',', '.'), " 1,234.50");

  test::Calculator c;
  c.Keys("1.25 ENTER");
  EXPECT_EQ(c.X(), 1.25L);
  EXPECT_EQ(c.Text(), " 1.25");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace numora
