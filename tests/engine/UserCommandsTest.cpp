#include <gtest/gtest.h>

#include "engine/UserCommands.h"

TEST(UserCommands, ParsesTheTwoCommandsOrRefusesTheValue) {
  struct Case {
    const char* value;
    bool ok;
    int flag1;
    const char* command1;
    int flag2;
    const char* command2;
  } cases[] = {
      {"1,C:\\t\\pre.bat?#0,C:\\t\\other.bat?", true, 1, "C:\\t\\pre.bat", 0, "C:\\t\\other.bat"},
      {"0,?#0,?", true, 0, "", 0, ""},
      {"12x,a b?#-3,c?", true, 12, "a b", -3, "c"},
      {",a?#,b?", true, 0, "a", 0, "b"},
      {"1,a?", false, 0, "", 0, ""},        // no "#" part
      {"1,a?0,b?", false, 0, "", 0, ""},    // "#" must follow the "?"
      {"1,a?#1,b", false, 0, "", 0, ""},    // the closing "?" is required
      {"1,a?#1b?", false, 0, "", 0, ""},    // no "," in the second part
      {"1a?#1,b?", false, 0, "", 0, ""},    // the first "," lies in the second part
      {"", false, 0, "", 0, ""},
  };
  for (const Case& c : cases) {
    UserCommandPair pair;
    ASSERT_EQ(c.ok, ParseUserCommands(c.value, &pair)) << c.value;
    if (!c.ok) continue;
    EXPECT_EQ(c.flag1, pair.flag[0]) << c.value;
    EXPECT_EQ(c.command1, pair.command[0]) << c.value;
    EXPECT_EQ(c.flag2, pair.flag[1]) << c.value;
    EXPECT_EQ(c.command2, pair.command[1]) << c.value;
  }
}
