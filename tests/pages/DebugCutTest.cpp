// The debug page's texts cut to fixed fields end between characters: a double-byte character that
// does not fit whole is left out (昞 is 0x95 0x5C in code page 936).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ui/pages/DebugLogic.h"
#include "win32/AnsiChars.h"

TEST(DebugCuts, TheXdiBlockTakesWholeCharacters) {
  ASSERT_TRUE(IsAnsiLeadByte("昞"[0]));
  struct {
    size_t before;  // single-byte characters in front of 昞
    size_t kept;    // bytes of the path field's text
  } cases[] = {
      {257, 259},  // 昞 ends at the last byte the field holds
      {258, 258},  // 昞 would be cut after its first byte: left out
      {259, 259},  // no room for any of 昞
      {100, 102},
  };
  for (const auto& c : cases) {
    XdiInputs in;
    in.driverPath = std::string(c.before, 'd') + "昞";
    in.options = std::string(c.before + 3836, 'o') + "昞";  // the same cut in the 4096-byte field
    XdiConfigBlock block;
    FillXdiBlock(in, &block);
    EXPECT_EQ(std::string(block.driverPath), in.driverPath.substr(0, c.kept)) << c.before;
    EXPECT_EQ(std::string(block.driverOptions), in.options.substr(0, c.kept + 3836)) << c.before;
  }
}

TEST(DebugCuts, TheOptionsLeftInTheBlockEndOnAWholeCharacter) {
  struct {
    size_t before;  // single-byte characters in front of 昞
    size_t kept;    // bytes of SrvOpt
  } cases[] = {
      {4093, 4095},  // 昞 fits whole
      {4094, 4094},  // only its first byte would fit: left out
      {4095, 4095},
  };
  for (const auto& c : cases) {
    XdiConfigBlock block = {};
    std::string text = std::string(c.before, 'x') + "昞";
    memcpy(block.driverOptions, text.data(), text.size() < sizeof block.driverOptions ? text.size()
                                                                                        : sizeof block.driverOptions);
    EXPECT_EQ(XdiOptionsOut(block), text.substr(0, c.kept)) << c.before;
  }
}

TEST(DebugCuts, ALoadFileTooLongForItsFieldIsCutBetweenCharacters) {
  struct {
    size_t before;
    size_t kept;
  } cases[] = {{257, 259}, {258, 258}, {300, 259}};
  for (const auto& c : cases) {
    StorageModel model;
    model.Load("(0,0x0,0x10,c:\\a.bin,1)");
    ASSERT_EQ(model.Count(), 1);
    const std::string name = std::string(c.before, 'f') + "昞";
    EXPECT_EQ(model.Commit(0, kColFile, name), kCellStored) << c.before;
    EXPECT_EQ(model.CellText(0, kColFile), name.substr(0, c.kept)) << c.before;
  }
}
