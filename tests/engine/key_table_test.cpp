// The key table: every code of the pad acts with every prefix, in and out of program mode.
#include "keys/key_table.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(KeyTable, EveryCodeHasAnActionAndARecordedFormForEachPrefix) {
  for (int code = kFirstKeyCode; code <= kLastKeyCode; ++code) {
    const KeyEntry& entry = KeyTableEntry(code);
    for (const KeyAction* action : {&entry.plain, &entry.f, &entry.g}) {
      EXPECT_NE(action->run, nullptr) << code;
      EXPECT_NE(action->record, nullptr) << code;
    }
  }
}

}  // namespace
}  // namespace numora
