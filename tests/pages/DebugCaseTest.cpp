// The debug page's case-insensitive comparisons fold ASCII letters only: 癆 (0xB0 0x41) and 癮
// (0xB0 0x61) differ in a second byte that is no letter of its own, so they stay different.
#include <gtest/gtest.h>

#include <string>

#include "ui/pages/DebugLogic.h"
#include "win32/AnsiChars.h"

TEST(DebugCase, ALoadFileNamedByAnotherCharacterIsStored) {
  ASSERT_TRUE(IsAnsiLeadByte("癆"[0]));
  ASSERT_EQ(std::string("癆"), "\xb0\x41");
  ASSERT_EQ(std::string("癮"), "\xb0\x61");
  StorageModel model;
  model.Load("(0,0x0,0x10,c:\\癆.bin,1)");
  ASSERT_EQ(model.Count(), 1);
  EXPECT_EQ(model.Commit(0, kColFile, "c:\\癮.bin"), kCellStored);
  EXPECT_EQ(model.CellText(0, kColFile), "c:\\癮.bin");
  // A name differing in the case of its ASCII letters only is the same name.
  EXPECT_EQ(model.Commit(0, kColFile, "C:\\癮.BIN"), kCellUnchanged);
  EXPECT_EQ(model.CellText(0, kColFile), "c:\\癮.bin");
}

TEST(DebugCase, BigEndianIsBigInAnyCase) {
  EXPECT_EQ(BigEndianFlag("Big"), 1);
  EXPECT_EQ(BigEndianFlag("bIG"), 1);
  EXPECT_EQ(BigEndianFlag("bigger"), 0);
  EXPECT_EQ(BigEndianFlag("癆"), 0);
}
