#include <gtest/gtest.h>

#include <string>

#include "settings/ConfigurationName.h"

namespace {

struct NameCase {
  const char* name;  // ANSI code page 936 bytes
  bool valid;
};

TEST(ConfigurationNameTest, OnlyOnePlainFolderNameIsAConfigurationName) {
  const NameCase cases[] = {
      {"Debug", true},
      {"Release 2", true},
      {"v1.0-rc_1", true},
      {".hidden", true},
      {"\xE5\x5C", true},          // 錦: its second byte is "\"
      {"\x81\x5C" "Debug", true},  // 乗 followed by letters
      {"\xD8\x7C", true},          // 貄: its second byte is "|"
      {"\xD6\xD0\xCE\xC4", true},  // 中文
      {"", false},
      {".", false},
      {"..", false},
      {"..\\victim", false},
      {"Z:\\somewhere", false},
      {"a/b", false},
      {"a\\b", false},
      {"C:", false},
      {"say \"hi\"", false},
      {"a<b", false},
      {"a>b", false},
      {"a|b", false},
      {"what?", false},
      {"all*", false},
      {"tab\there", false},
      {"line\nbreak", false},
      {"\x1F", false},
      {"Debug.", false},
      {"Debug ", false},
      {"\xD6", false},             // a lead byte without its second byte
      {"Debug\xD6", false},
      {"\xE5\x5C\\", false},       // 錦 then a real "\"
      // Device names, alone, with an extension, in any case; names that only begin like one are folders.
      {"CON", false},
      {"con", false},
      {"Nul", false},
      {"PRN.txt", false},
      {"aux.tar.gz", false},
      {"COM1", false},
      {"com9", false},
      {"LPT1", false},
      {"Lpt9.Debug", false},
      {"CON .x", false},
      {"CONSOLE", true},
      {"COM10", true},
      {"COM0", true},
      {"LPT", true},
      {"NULL", true},
      {"Release.CON", true},
      {"my.nul", true},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.name)));
    EXPECT_EQ(IsValidConfigurationName(c.name), c.valid);
  }
  EXPECT_FALSE(IsValidConfigurationName(std::string("a\0b", 3)));
}

}  // namespace
