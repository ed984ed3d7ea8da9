// The caption table: what every entry must be, a few entries pinned to their texts, and the
// language switch.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "project/Language.h"
#include "toolchain/Captions.h"

namespace {

// Whether text is whole characters of code page 936.
bool ValidIn936(const char* text) {
  return MultiByteToWideChar(936, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0) > 0;
}

bool PrintableAscii(const char* text) {
  for (const char* p = text; *p; ++p)
    if (*p < 0x20 || *p > 0x7E) return false;
  return true;
}

TEST(Captions, EveryEntryHasBothTextsAndAtMostOneAccessKey) {
  for (unsigned id = 0; id < kCaptionCount; ++id) {
    const char* chinese = CaptionText(id, false);
    const char* english = CaptionText(id, true);
    ASSERT_NE(chinese, nullptr) << "id " << id;
    ASSERT_NE(english, nullptr) << "id " << id;
    EXPECT_GT(strlen(chinese), 0u) << "id " << id;
    EXPECT_GT(strlen(english), 0u) << "id " << id;
    EXPECT_TRUE(ValidIn936(chinese)) << "id " << id;
    EXPECT_TRUE(PrintableAscii(english)) << "id " << id;
    for (const char* text : {chinese, english}) {
      const char* amp = strchr(text, '&');
      EXPECT_TRUE(!amp || !strchr(amp + 1, '&')) << "id " << id << ": " << text;
    }
  }
}

TEST(Captions, PinnedEntries) {
  const struct {
    unsigned id;
    const char* chinese;
    const char* english;
  } cases[] = {
      {0, "IAR for ARM 工程配置", "IAR for ARM Project Setting"},
      {3, "确定", "OK"},
      {4, "取消", "Cancel"},
      {5, "应用(&A)", "&Apply"},
      {7, "通用", "General"},
      {40, "汇编或者编译C\\C++文件前", "Before Compiler/Assembler"},
      {46, "C\\C++", "C\\C++"},
      {82, "汇编", "ASM"},
      {116, "入口由应用程序定义", "Define by application"},
      {117, "调试", "Debug"},
      {149, "版本", "Version"},
      {153, "路径", "Directories"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(CaptionText(c.id, false), c.chinese) << "id " << c.id;
    EXPECT_STREQ(CaptionText(c.id, true), c.english) << "id " << c.id;
  }
}

TEST(Captions, StrFollowsTheLanguageSwitch) {
  for (unsigned id = 0; id < kCaptionCount; ++id) EXPECT_STREQ(str(id), CaptionText(id, UseEnglish)) << "id " << id;
  EXPECT_STREQ(str(7), UseEnglish ? "General" : "通用");
}

// An id outside the table must yield a readable message, neither a null pointer nor a neighbouring
// string.
TEST(Captions, IdPastTheTableGivesTheErrorText) {
  // The last valid id is 153, so 154 is the first one past the end and catches a bound that is off
  // by one. 0xFFFFFFFF is what -1 becomes as an unsigned id; a signed comparison would take it for
  // less than the count and index before the table.
  for (unsigned id : {154u, 155u, 0xFFFFFFFFu}) {
    // Both entry points give the same message, and it stays the same when English is requested
    // explicitly, so the error text does not depend on the language.
    EXPECT_STREQ(str(id), "ERROR : str(UINT nID) the nID is not valid");
    EXPECT_STREQ(CaptionText(id, true), "ERROR : str(UINT nID) the nID is not valid");
  }
}

}  // namespace
