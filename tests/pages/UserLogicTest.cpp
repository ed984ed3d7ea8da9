#include <gtest/gtest.h>

#include <string>

#include "ui/pages/UserLogic.h"

TEST(UserCommands, ParseStopsEarlyAndKeepsWhatItReached) {
  struct {
    const char* value;
    int flag1;
    const char* text1;
    int flag2;
    const char* text2;
  } cases[] = {
      // Slots start as flag 7 / "old" so that what parsing did not reach shows.
      {"0,?#0,?", 0, "", 0, ""},
      {"1,.\\tools\\pre.bat?#0,?", 1, ".\\tools\\pre.bat", 0, ""},
      {"1,a.exe?#1,b.bat?", 1, "a.exe", 1, "b.bat"},
      {"1,a.exe?", 1, "a.exe", 7, ""},        // no "#" part: the second flag stays
      {"1,a.exe", 1, "a.exe", 7, ""},         // no "?"
      {"1", 1, "", 7, ""},                    // no ","
      {"", 0, "", 7, ""},
      {"1,a?x1,b?", 1, "a", 7, ""},           // not "#" after "?"
      {"1,a?#1", 1, "a", 1, ""},              // the second flag without its ","
      {"1,a?#1,b", 1, "a", 1, "b"},           // the second text up to the end
      {"  -3,a?#+2,b?", -3, "a", 2, "b"},
      {"x,a?#,b?", 0, "a", 0, "b"},           // flags without digits are 0
      {"1,a,b?#1,c?d?", 1, "a,b", 1, "c"},    // "," inside the first text is kept
      {"99999999999999,a?#-99999999999999,b?", 2147483647, "a", -2147483647 - 1, "b"},
  };
  for (const auto& c : cases) {
    int flag1 = 7, flag2 = 7;
    std::string text1 = "old", text2 = "old";
    ParseUserCommands(c.value, &flag1, &text1, &flag2, &text2);
    EXPECT_EQ(flag1, c.flag1) << c.value;
    EXPECT_EQ(text1, c.text1) << c.value;
    EXPECT_EQ(flag2, c.flag2) << c.value;
    EXPECT_EQ(text2, c.text2) << c.value;
  }
}

TEST(UserCommands, FormatAndProjectRelativeForm) {
  EXPECT_EQ(FormatUserCommands(0, "", 0, ""), "0,?#0,?");
  EXPECT_EQ(FormatUserCommands(1, ".\\tools\\pre.bat", 0, ""), "1,.\\tools\\pre.bat?#0,?");
  struct {
    const char* path;
    const char* project;
    const char* form;
  } cases[] = {
      {"C:\\P\\tools\\pre.bat", "C:\\P\\demo.prj", ".\\tools\\pre.bat"},
      {"C:\\P", "C:\\P\\demo.prj", ".\\"},
      {"C:\\Px\\a.exe", "C:\\P\\demo.prj", "C:\\Px\\a.exe"},
      {"D:\\tools\\a.exe", "C:\\P\\demo.prj", "D:\\tools\\a.exe"},
      {"c:\\p\\a.exe", "C:\\P\\demo.prj", "c:\\p\\a.exe"},  // bytes, case-sensitive
      {"C:\\P\\a.exe", "demo.prj", "C:\\P\\a.exe"},          // no folder in the project path
      {"C:\\a.exe", "C:\\demo.prj", ".\\a.exe"},             // a project at a drive's root
      {"", "C:\\P\\demo.prj", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProjectRelativeForm(c.path, c.project), c.form) << c.path;
}

TEST(UserCommands, LoadAndStoreThroughTheCopy) {
  CXmlElement copy("IAR_User");
  copy.SetAttribute("BfC", "1,a.exe?");          // stops after slot 1
  copy.SetAttribute("AfB", "1,x?#1,y?");
  copy.SetAttribute("Beep", "1");                 // "BfB" missing: slots 3 and 4 keep 0 and ""
  UserLogic logic(&copy);
  UserSlots shown = logic.Load();
  EXPECT_EQ(shown.flag[0], 1);
  EXPECT_EQ(shown.text[0], "a.exe");
  EXPECT_EQ(shown.flag[1], 0);
  EXPECT_EQ(shown.text[2], "");
  EXPECT_EQ(shown.flag[4], 1);
  EXPECT_EQ(shown.text[5], "y");

  logic.Store(shown);  // never opened: nothing
  EXPECT_EQ(copy.Attribute("BfB"), nullptr);

  logic.MarkOpened();
  UserSlots controls = shown;
  controls.flag[2] = 1;  // ticked, but no command: the flag is cleared
  controls.text[3] = "b?#,c";
  controls.flag[3] = 1;
  logic.Store(controls);
  EXPECT_STREQ(copy.Attribute("BfC"), "1,a.exe?#0,?");
  EXPECT_STREQ(copy.Attribute("AfB"), "1,x?#1,y?");
  EXPECT_STREQ(copy.Attribute("BfB"), "0,?#1,b?#,c?");  // stored as typed
  // The missing attribute was appended after the ones the copy had, in the store's order.
  std::string order;
  for (XmlAttribute* a = copy.FirstAttribute(); a; a = copy.NextAttribute(a)) order += std::string(a->name.CStr()) + " ";
  EXPECT_EQ(order, "BfC AfB Beep BfB ");

  UserLogic none(nullptr);  // no IAR_User section: nothing to read or write
  none.Load();
  none.MarkOpened();
  none.Store(controls);
}
