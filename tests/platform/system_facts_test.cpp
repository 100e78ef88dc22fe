/*
 * Checks the parsing of the free-memory line, the percentage sum and the queries to the running
 * system. The first two tests feed in fixed values and ask for exact results. The last one reads
 * the machine it runs on, so it can only ask that an answer comes, lies in range, and is absent
 * for a folder that does not exist.
 */
#include "platform/system_facts.h"

#include <gtest/gtest.h>

namespace numora::platform {
namespace {

TEST(ParseMemAvailable, ReadsTheKilobytesOfItsLine) {
  const struct {
    const char* name;
    const char* text;
    std::optional<std::uint64_t> bytes;
  } cases[] = {
      {"among other lines", "MemTotal: 100 kB\nMemFree:  7 kB\nMemAvailable:   12741 kB\n",
       12741ull * 1024},
      {"last line without newline", "MemAvailable: 1 kB", 1024},
      {"missing", "MemTotal: 100 kB\n", std::nullopt},
      {"no number", "MemAvailable:  kB\n", std::nullopt},
      {"other unit", "MemAvailable: 12 MB\n", std::nullopt},
      {"junk after the number", "MemAvailable: 12x kB\n", std::nullopt},
      {"too large for bytes", "MemAvailable: 99999999999999999999 kB\n", std::nullopt},
      {"a key that only starts alike", "MemAvailableX: 5 kB\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseMemAvailable(c.text), c.bytes) << c.name;
}

TEST(FreePercent, IsTheShareLeftRoundedDown) {
  EXPECT_EQ(FreePercent(0, 1024), 100);
  // 1004 of 1024 are left, 98.05 percent, which is cut to 98. Use beyond the total and a total of
  // zero both give 0.
  EXPECT_EQ(FreePercent(20, 1024), 98);
  EXPECT_EQ(FreePercent(1023, 1024), 0);
  EXPECT_EQ(FreePercent(2000, 1024), 0);
  EXPECT_EQ(FreePercent(1, 0), 0);
}

TEST(SystemFacts, ThisMachineAnswers) {
  EXPECT_TRUE(AvailableMemoryBytes().has_value());
  const auto disk = FreeSpacePercent("/");
  ASSERT_TRUE(disk.has_value());
  EXPECT_GE(*disk, 0);
  EXPECT_LE(*disk, 100);
  EXPECT_FALSE(FreeSpacePercent("/no/such/folder").has_value());
  const auto descriptors = FreeDescriptorPercent();
  ASSERT_TRUE(descriptors.has_value());
  EXPECT_GT(*descriptors, 0);
#if defined(__x86_64__) || defined(__aarch64__)
  EXPECT_TRUE(HasFloatingPointUnit());
#endif
}

}  // namespace
}  // namespace numora::platform
