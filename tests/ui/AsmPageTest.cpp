// The assembler tab of the real sheet, opened through the plug-in's EditSettings: the error-limit
// edit, an assembler file that inherits everything, Default, and the include paths edited in the
// list dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "PageDriving.h"
#include "SheetFixture.h"

namespace {

using namespace pages;

// Caption ids of the seven boxes: debug info, case, multibyte, register names, error limit,
// standard include, warnings.
const unsigned kBoxCaptions[] = {86, 84, 85, 88, 90, 91, 89};
// Control ids on the assembler tab. The tests also check their place in the window order: the edit
// comes right after the error-limit box, the button right after the include path.
const int kLimitEdit = 1030, kDirBrowse = 1008;

// The lambda drives the open sheet, and the XML is compared after Edit has returned. Typed text is
// reduced to its leading number with a ceiling of 1000, so "0012" shows 12, "5000" shows 1000 and
// "-3" shows nothing.
TEST_F(SheetTest, AsmErrorLimitIsNormalisedAsTypedAndCommitted) {
  CXmlElement* section = config->FirstChild("IAR_AsmParam");
  section->SetAttribute("MaxError", "-E25");
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND p = OpenTab(d, sheet, kAsmTab);
    HWND box = d.NeedCaption(p, str(90)), edit = d.NeedId(p, kLimitEdit);
    d.Expect(GetWindow(box, GW_HWNDNEXT) == edit, "the edit follows its box");
    d.Expect(d.Check(box) == 1 && IsWindowEnabled(edit) && d.Text(edit) == "25", "the limit of the section");
    struct {
      const char* typed;
      const char* shown;
      const char* option;  // in the preview, "" for none
    } cases[] = {{"0012", "12", R"( "-E12")"}, {"5000", "1000", R"( "-E1000")"}, {"abc", "", ""},
                 {" 7x", "7", R"( "-E7")"}, {"-3", "", ""}, {"1000", "1000", R"( "-E1000")"}};
    for (const auto& c : cases) {
      d.SetEditText(edit, c.typed);
      d.Expect(d.Text(edit) == c.shown, std::string(c.typed) + " shows " + d.Text(edit));
      std::string preview = d.Text(d.NeedLabel(p, str(96)));
      // An option is searched for with its quotes, so "-E1000" cannot pass for "-E100". For an
      // empty result no "-E" may appear in any form.
      d.Expect(*c.option ? Contains(preview, c.option) : !Contains(preview, "-E"), std::string(c.typed) + ": " + preview);
    }
    // Replaces the last case's 1000, so the stored "-E30" can come only from this entry.
    d.SetEditText(edit, "30");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(section->Attribute("MaxError"), "-E30");
  // The assembler flag alone is set; the compiler's must stay absent when nothing on its tab
  // changed.
  EXPECT_STREQ(config->Attribute("asModify"), "1");
  EXPECT_EQ(config->Attribute("cModify"), nullptr);
}

TEST_F(SheetTest, AsmClearingTheErrorLimitShowsTheDefaultNumber) {
  CXmlElement* section = config->FirstChild("IAR_AsmParam");
  section->SetAttribute("MaxError", "-E25");
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND p = OpenTab(d, sheet, kAsmTab);
    HWND box = d.NeedCaption(p, str(90)), edit = d.NeedId(p, kLimitEdit);
    d.Expect(ButtonType(box) == BS_AUTOCHECKBOX, "two states at configuration level");
    d.Click(box);
    // The 100 is for display: the limit is off, so the preview has no "-E" and the section stores
    // an empty string.
    d.Expect(d.Check(box) == 0 && !IsWindowEnabled(edit) && d.Text(edit) == "100", "limit off shows 100");
    d.Expect(!Contains(d.Text(d.NeedLabel(p, str(96))), "-E"), "no limit in the preview");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(section->Attribute("MaxError"), "");
}

TEST_F(SheetTest, AsmPageOfANewAssemblerFileInheritsUntilAnOptionIsSet) {
  // A value other than the displayed default of 100, so that the preview can show where the
  // inherited limit comes from.
  config->FirstChild("IAR_AsmParam")->SetAttribute("MaxError", "-E25");
  CXmlElement* file = AddFile(host.Files(), "start.s");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    HWND p = OpenTab(d, sheet, 1);
    for (unsigned caption : kBoxCaptions) {
      HWND box = d.NeedCaption(p, str(caption));
      d.Expect(d.Check(box) == 2, std::string("inherits: ") + str(caption));
      d.Expect(ButtonType(box) == BS_AUTO3STATE, std::string("three states: ") + str(caption));
    }
    HWND quote = d.NeedLabel(p, str(87));
    d.Expect(d.Send(quote, CB_GETCOUNT) == 5 && d.Text(quote) == InheritText(), "the quote inherits");
    HWND edit = d.NeedId(p, kLimitEdit);
    // While the option is inherited the edit shows 100, not the configuration's 25; the real value
    // appears in the preview.
    d.Expect(!IsWindowEnabled(edit) && d.Text(edit) == "100", "the limit inherits");
    d.Expect(Contains(d.Text(d.NeedLabel(p, str(96))), R"( "-E25")"), "the configuration's limit in the preview");
    // A three-state box goes from indeterminate to clear, so one click gives the file its own
    // "off", stored as "-s-".
    d.Click(d.NeedCaption(p, str(84)));  // case sensitive: indeterminate -> clear
    d.Expect(Contains(d.Text(d.NeedLabel(p, str(96))), R"( "-s-")"), "the file's own case option");
    d.SelectCombo(quote, 1);              // "[  ]"
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  CXmlElement* section = file->FirstChild("IAR_AsmParam");
  ASSERT_NE(section, nullptr);
  EXPECT_STREQ(section->Attribute("Name"), "Debug");
  EXPECT_STREQ(section->Attribute("CaseSensitive"), "-s-");
  EXPECT_STREQ(section->Attribute("MacroQuote"), "-M[]");
  // A 1 means the option is inherited. The two zeros, at positions 1 and 4 counted from 0, belong
  // to the two options set above; the other six still inherit.
  EXPECT_STREQ(section->Attribute("state_3"), "10110111");
  // Changing the assembler tab must not create a compiler section for the file.
  EXPECT_EQ(file->FirstChild("IAR_CParam"), nullptr);
  EXPECT_STREQ(file->Attribute("asModify"), "1");
  EXPECT_EQ(file->Attribute("cModify"), nullptr);
}

TEST_F(SheetTest, AsmDefaultMakesAFileInheritAgainAndDropsItsOverride) {
  CXmlElement* file = AddFile(host.Files(), "start.s");
  // A short mask: padded with "1" when the page is built.
  AddNode(file, "IAR_AsmParam", {{"Name", "Debug"}, {"state_3", "000000"}, {"MaxError", "-E9"}, {"Warning", "-w-"}});
  file->SetAttribute("LocalConfigure", "1");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    HWND p = OpenTab(d, sheet, 1);
    d.Expect(d.Check(d.NeedCaption(p, str(90))) == 1 && d.Text(d.NeedId(p, kLimitEdit)) == "9", "own limit");
    // The six stored flags grow to "00000011". The warnings flag is one of the added ones, so the
    // box inherits although the section has its own "-w-".
    d.Expect(d.Check(d.NeedCaption(p, str(89))) == 2, "padded flag: warnings inherit");
    d.Click(d.NeedId(sheet, kSheetDefault));
    for (unsigned caption : kBoxCaptions) d.Expect(d.Check(d.NeedCaption(p, str(caption))) == 2, str(caption));
    d.Expect(d.Text(d.NeedLabel(p, str(87))) == InheritText(), "the quote inherits");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  // Once everything inherits, the section is removed rather than kept with a mask of ones, and
  // LocalConfigure drops to 0. Losing the override is still a change, so asModify is set.
  EXPECT_EQ(file->FirstChild("IAR_AsmParam"), nullptr);
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "0");
  EXPECT_STREQ(file->Attribute("asModify"), "1");
}

// Moving the first row down turns a;b into b;a. OK in the list dialog carries that to the page,
// while Cancel leaves a;b, and then even OK on the sheet finds no change and Edit returns 0.
TEST_F(SheetTest, AsmIncludePathsFromTheListDialogOnOkOnly) {
  const struct {
    int button;
    const char* dir;
    int result;
  } cases[] = {{IDOK, "$PROJ_DIR$b;$PROJ_DIR$a", 1}, {IDCANCEL, "$PROJ_DIR$a;$PROJ_DIR$b", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    CXmlElement* section = config->FirstChild("IAR_AsmParam");
    // Restores the starting order, because the first case has stored b;a in the same section.
    section->SetAttribute("Dir", "$PROJ_DIR$a;$PROJ_DIR$b");
    std::string shown;
    int result = Edit(host.root, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(kConfigurationTitle);
      HWND p = OpenTab(d, sheet, kAsmTab);
      HWND path = d.NeedLabel(p, str(95));
      d.Expect(GetWindow(path, GW_HWNDNEXT) == d.NeedId(p, kDirBrowse), "\"...\" after the path");
      d.Click(d.NeedId(p, kDirBrowse));
      ListDialog list = WaitListDialog(d);
      // Move Down acts on the selected row, so one has to be selected first.
      d.Send(list.list, LB_SETCURSEL, 0);
      ClickTool(d, list.strip, 3);  // Move Down
      CloseListDialog(d, list, c.button);
      // Read while the sheet is still open, since the control is gone once it closes.
      shown = d.Text(path);
      d.PressButton(sheet, kSheetOk);
      d.WaitGone(sheet);
    });
    EXPECT_EQ(shown, c.dir);
    EXPECT_EQ(result, c.result);
    EXPECT_STREQ(section->Attribute("Dir"), c.dir);
  }
}

}  // namespace
