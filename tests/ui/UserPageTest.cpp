// The user commands tab of the configuration sheet, driven through the plug-in's boundary.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "SheetFixture.h"
#include "project/Language.h"
#include "ui/resources/OutputPageIds.h"
#include "ui/resources/UserPageIds.h"
#include "ui/pages/ShownValue.h"

namespace {


int CheckId(int slot) { return IDC_USER_CHECK + IDC_USER_SLOT_STEP * slot; }
int TextId(int slot) { return IDC_USER_TEXT + IDC_USER_SLOT_STEP * slot; }
int BrowseId(int slot) { return IDC_USER_BROWSE + IDC_USER_SLOT_STEP * slot; }

class UserPageTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    user = config->FirstChild("IAR_User");
    ASSERT_NE(user, nullptr);
  }
  std::string Attr(const char* name) const {
    return AttributeOr(user, name, "(missing)");
  }
  CXmlElement* user = nullptr;
};

TEST_F(UserPageTest, NewConfigurationShowsEmptySlotsAndOkWritesNothing) {
  for (const char* name : {"BfC", "BfB", "AfB"}) ASSERT_EQ(Attr(name), "0,?#0,?");
  std::string before = SubtreeText(host.root);
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kUserTab);
    HWND page = d.CurrentPage(sheet);
    for (int slot = 0; slot < 6; ++slot) {
      d.Expect(d.Check(d.NeedId(page, CheckId(slot))) == 0, "box clear");
      d.Expect(d.Text(d.NeedId(page, TextId(slot))).empty(), "text empty");
    }
    d.Expect(d.Text(d.NeedId(page, IDC_USER_BFB_GROUP)) == Localized("构建工程之前", "Before Build/Rebuild"),
             "group caption");
    // Ticked without a command: the empty command clears the flag again.
    d.Click(d.NeedId(page, CheckId(2)));
    // The page does not answer Default.
    d.Click(d.NeedId(sheet, kSheetDefault));
    d.Expect(d.Check(d.NeedId(page, CheckId(2))) == 1, "Default leaves the page as it is");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Attr("BfB"), "0,?#0,?");
  EXPECT_TRUE(host.calls.empty()) << ::testing::PrintToString(CallNames());
  EXPECT_EQ(SubtreeText(host.root), before);
}

TEST_F(UserPageTest, ChosenProgramUnderTheProjectIsStoredProjectRelative) {
  // The project file is <dir>\motor.qvproj: a program in <dir>\tools is stored as .\tools\pre.bat,
  // one outside the project's folder keeps its full path.
  std::string program = dir.Write("tools\\pre.bat", "@echo pre\r\n");
  TempDir elsewhere;
  std::string outside = elsewhere.Write("post.exe", "MZ");
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kUserTab);
    HWND page = d.CurrentPage(sheet);
    PostMessageA(d.NeedId(page, BrowseId(0)), BM_CLICK, 0, 0);
    d.AnswerFileDialog(program);
    d.WaitUntil([&] { return d.Text(d.NeedId(page, TextId(0))) == ".\\tools\\pre.bat"; }, "the relative form shows");
    d.Click(d.NeedId(page, CheckId(0)));
    PostMessageA(d.NeedId(page, BrowseId(5)), BM_CLICK, 0, 0);
    d.AnswerFileDialog(outside);
    d.WaitUntil([&] { return d.Text(d.NeedId(page, TextId(5))) == outside; }, "the full path shows");
    d.Click(d.NeedId(page, CheckId(5)));
    // A cancelled dialog changes nothing.
    PostMessageA(d.NeedId(page, BrowseId(0)), BM_CLICK, 0, 0);
    d.AnswerFileDialog("");
    d.Expect(d.Text(d.NeedId(page, TextId(0))) == ".\\tools\\pre.bat", "cancel keeps the text");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);  // user commands need no recompilation
  EXPECT_EQ(Attr("BfC"), "1,.\\tools\\pre.bat?#0,?");
  EXPECT_EQ(Attr("AfB"), "0,?#1," + outside + "?");
  EXPECT_EQ(Attr("BfB"), "0,?#0,?");
  EXPECT_EQ(host.CallsNamed("HostUpdateElement").size(), 1u);
}

TEST_F(UserPageTest, IrregularSlotsAreLeftAloneUntilTheTabIsShown) {
  const std::string huge(100000, 'c');
  user->SetAttribute("BfC", "1,a.exe?");
  user->SetAttribute("BfB", ("1," + huge + "?#1,x?#y,z").c_str());
  user->SetAttribute("AfB", "?#,");
  // Never shown: another page's change is applied, IAR_User stays as it was.
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kOutputTab);
    d.Click(d.NeedId(d.CurrentPage(sheet), IDC_OUT_DEBUG));
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("BfC"), "1,a.exe?");
  EXPECT_EQ(Attr("AfB"), "?#,");

  // Shown and cancelled: nothing reaches the tree.
  std::string before = SubtreeText(host.root);
  result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kUserTab);
    HWND page = d.CurrentPage(sheet);
    d.Expect(d.Check(d.NeedId(page, CheckId(0))) == 1 && d.Text(d.NeedId(page, TextId(0))) == "a.exe", "slot 1");
    d.Expect(d.Text(d.NeedId(page, TextId(2))) == ShownText(huge), "a long command shows its start, cut");
    d.Expect(d.Text(d.NeedId(page, TextId(3))) == "x", "slot 4");
    d.SetEditText(d.NeedId(page, TextId(4)), "typed");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(SubtreeText(host.root), before);

  // Shown and confirmed: the slots are written in their regular form; a typed "?", "#" or ","
  // is stored as typed.
  result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kUserTab);
    HWND page = d.CurrentPage(sheet);
    d.SetEditText(d.NeedId(page, TextId(1)), "b?#1,c");
    d.Click(d.NeedId(page, CheckId(1)));
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Attr("BfC"), "1,a.exe?#1,b?#1,c?");
  EXPECT_EQ(Attr("BfB"), "1," + huge + "?#1,x?");
  EXPECT_EQ(Attr("AfB"), "0,?#0,?");
}

}  // namespace
