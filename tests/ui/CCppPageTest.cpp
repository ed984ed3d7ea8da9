// The C/C++ compiler tab of the real sheet, opened through the plug-in's EditSettings: what it shows
// for the configuration, a file and a group, what its changes commit, and the include paths edited
// in the list dialog.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "PageDriving.h"
#include "SheetFixture.h"

namespace {

using namespace pages;

// The switches the preview carries at level -On, as one piece, so the search also fixes their
// order and that nothing stands between them.
const char* const kLowSwitches = R"( "--no_cse" "--no_unroll" "--no_inline" "--no_code_motion" "--no_tbaa")";
// Caption ids of the eight boxes, in the order of the inheritance mask's first eight flags.
const unsigned kBoxCaptions[] = {57, 63, 53, 58, 77, 79, 80, 78};
// Caption ids of the four combo boxes' labels.
const unsigned kComboLabels[] = {69, 66, 67, 68};
const int kDirBrowse = 1032;

// A configuration has nothing to inherit from, so its boxes have two states and its combo boxes no
// inherit item. Cancel at the end makes Edit return 0.
TEST_F(SheetTest, CCppPageShowsTheConfigurationsDefaults) {
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND p = OpenTab(d, sheet, kCCppTab);
    struct {
      unsigned label, item;
      // The number of items without an inherit item; for a file, the optimization list has 7
      // instead of 6.
      int count;
    } combos[] = {{69, 70, 6}, {66, 55, 3}, {67, 61, 3}, {68, 65, 2}};
    for (const auto& c : combos) {
      HWND combo = d.NeedLabel(p, str(c.label));
      d.Expect(d.Text(combo) == str(c.item), std::string(str(c.label)) + " shows " + d.Text(combo));
      d.Expect(d.Send(combo, CB_GETCOUNT) == c.count, std::string("no inherit item in ") + str(c.label));
    }
    // In the order of kBoxCaptions. The second, caption 63, is checked and matches the
    // "--interwork" expected in the preview.
    const int states[] = {0, 1, 0, 1, 1, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
      HWND box = d.NeedCaption(p, str(kBoxCaptions[i]));
      d.Expect(d.Check(box) == states[i], std::string("state of ") + str(kBoxCaptions[i]));
      d.Expect(ButtonType(box) == BS_AUTOCHECKBOX, std::string("two states: ") + str(kBoxCaptions[i]));
    }
    for (unsigned label : {48u, 49u, 50u, 81u, 51u})
      d.Expect(ClassName(d.NeedLabel(p, str(label))) == "Edit", "an edit follows " + std::string(str(label)));
    for (unsigned label : kComboLabels)
      d.Expect(ClassName(d.NeedLabel(p, str(label))) == "ComboBox", "a combo box follows " + std::string(str(label)));
    // Window order matters because NeedLabel finds a control through the label before it, and the
    // button must come after the path.
    d.Expect(GetWindow(d.NeedLabel(p, str(50)), GW_HWNDNEXT) == d.NeedId(p, kDirBrowse), "\"...\" after the path");
    d.Expect(!IsWindowEnabled(d.NeedLabel(p, str(49))), "Undefine is disabled");
    std::string preview = d.Text(d.NeedLabel(p, str(51)));
    d.Expect(Contains(preview, kLowSwitches), "the preview has the switches of -On: " + preview);
    d.Expect(Contains(preview, R"( "--debug")") && Contains(preview, R"( "--ec++" "-e")") &&
                 Contains(preview, R"( "--interwork" "--cpu_mode" "thumb" "-On")"),
             "preview: " + preview);
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
}

TEST_F(SheetTest, CCppPageOfANewFileInheritsUntilAnOptionIsSet) {
  // Differs from the default -On, so the preview can prove that the level comes from the
  // configuration.
  config->FirstChild("IAR_CParam")->SetAttribute("Optimization", "-Ohz");
  CXmlElement* file = AddFile(host.Files(), "main.c");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    HWND p = OpenTab(d, sheet, 1);
    for (unsigned caption : kBoxCaptions) {
      HWND box = d.NeedCaption(p, str(caption));
      d.Expect(d.Check(box) == 2, std::string("inherits: ") + str(caption));
      d.Expect(ButtonType(box) == BS_AUTO3STATE, std::string("three states: ") + str(caption));
    }
    for (unsigned label : kComboLabels) d.Expect(d.Text(d.NeedLabel(p, str(label))) == InheritText(), str(label));
    // Clearing a box is a choice of its own: the file now says "off" instead of following the
    // configuration.
    d.Click(d.NeedCaption(p, str(57)));  // indeterminate -> clear
    d.Click(d.NeedCaption(p, str(63)));
    std::string preview = d.Text(d.NeedLabel(p, str(51)));
    d.Expect(Contains(preview, R"( "-Ohz")"), "the configuration's level: " + preview);
    // Choosing an item replaces the inherited level, so -Ohz must vanish from the preview and not
    // merely be joined by -Ohs.
    d.SelectCombo(d.NeedLabel(p, str(69)), 4);  // High(Speed)
    preview = d.Text(d.NeedLabel(p, str(51)));
    d.Expect(Contains(preview, R"( "-Ohs")") && !Contains(preview, "-Ohz"), "the file's own level: " + preview);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  CXmlElement* section = file->FirstChild("IAR_CParam");
  ASSERT_NE(section, nullptr);
  EXPECT_STREQ(section->Attribute("Name"), "Debug");
  // An empty value with its flag at 0 means the file turns the option off; with the flag at 1 the
  // option would be inherited.
  EXPECT_STREQ(section->Attribute("RequirePrototypes"), "");
  EXPECT_STREQ(section->Attribute("Interwork"), "");
  EXPECT_STREQ(section->Attribute("Optimization"), "-Ohs");
  // Twelve flags, 1 for inherited. The zeros are the two boxes cleared above, positions 0 and 1,
  // and the optimization level at position 11. The other nine options still inherit.
  EXPECT_STREQ(section->Attribute("state_3"), "001111111110");
  EXPECT_STREQ(file->Attribute("cModify"), "1");
  EXPECT_EQ(file->Attribute("asModify"), nullptr);
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "1");
}

TEST_F(SheetTest, CCppPageInheritItemAndIndeterminateBoxesStoreTheDefaults) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  CXmlElement* own = AddNode(file, "IAR_CParam", {{"Name", "Debug"}});
  // Copies the configuration's whole section, so the file starts with a value for each option the
  // configuration has, and then sets the few this test needs.
  for (XmlAttribute* a = config->FirstChild("IAR_CParam")->FirstAttribute(); a;
       a = config->FirstChild("IAR_CParam")->NextAttribute(a))
    own->SetAttribute(a->name.CStr(), a->value.CStr());
  own->SetAttribute("Name", "Debug");
  // All zeros: nothing inherits at the start, so each 1 in the final mask comes from a step below.
  own->SetAttribute("state_3", "000000000000");
  own->SetAttribute("Optimization", "-Ohs");
  own->SetAttribute("RequirePrototypes", "--require_prototypes");
  own->SetAttribute("Interwork", "");
  file->SetAttribute("LocalConfigure", "1");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    HWND p = OpenTab(d, sheet, 1);
    HWND level = d.NeedLabel(p, str(69));
    d.Expect(d.Text(level) == str(76), "own level High(Speed): " + d.Text(level));
    d.Expect(d.Send(level, CB_GETCOUNT) == 7, "the inherit item follows the levels");
    // Item 6 is the inherit item, after the six levels at 0 to 5.
    d.SelectCombo(level, 6);
    HWND prototypes = d.NeedCaption(p, str(57)), interwork = d.NeedCaption(p, str(63));
    d.Expect(d.Check(prototypes) == 1 && d.Check(interwork) == 0, "own boxes");
    // A three-state box goes clear, checked, indeterminate and back to clear. A checked box
    // therefore needs one click to inherit and a clear one needs two.
    d.Click(prototypes);  // checked -> indeterminate
    d.Click(interwork);   // clear -> checked
    d.Click(interwork);   // checked -> indeterminate
    d.Expect(d.Check(prototypes) == 2 && d.Check(interwork) == 2, "both inherit");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  // Nine flags are still 0, so the override remains, and the same element is updated in place.
  EXPECT_EQ(file->FirstChild("IAR_CParam"), own);
  // Choosing to inherit does not keep the old value: the default is stored next to the flag, so
  // -Ohs becomes -On. In the same way interwork stores its default, which is on, and prototypes
  // theirs, which is off.
  EXPECT_STREQ(own->Attribute("Optimization"), "-On");
  EXPECT_STREQ(own->Attribute("RequirePrototypes"), "");
  EXPECT_STREQ(own->Attribute("Interwork"), "--interwork");
  // Positions 0, 1 and 11 changed to 1: prototypes, interwork and the optimization level.
  EXPECT_STREQ(own->Attribute("state_3"), "110000000001");
  EXPECT_STREQ(file->Attribute("cModify"), "1");
}

// Default works on the open page first, where the boxes and combo boxes return to inheriting and
// the symbol is emptied. The group's section goes away when the sheet is closed with OK.
TEST_F(SheetTest, CCppPageDefaultMakesAGroupInheritEverythingAgain) {
  CXmlElement* group = host.AddGroup(host.Files(), "drivers");
  AddNode(group, "IAR_CParam", {{"Name", "Debug"}, {"state_3", "000000000000"}, {"Optimization", "-Ohs"},
                                {"Define", "FAST"}});
  group->SetAttribute("LocalConfigure", "1");
  int result = Edit(group, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kGroupTitle);
    HWND p = OpenTab(d, sheet, 1);
    d.Expect(d.Text(d.NeedLabel(p, str(69))) == str(76), "own level");
    d.Expect(d.Text(d.NeedLabel(p, str(48))) == "FAST", "own symbol");
    d.Click(d.NeedId(sheet, kSheetDefault));
    for (unsigned caption : kBoxCaptions) d.Expect(d.Check(d.NeedCaption(p, str(caption))) == 2, str(caption));
    for (unsigned label : kComboLabels) d.Expect(d.Text(d.NeedLabel(p, str(label))) == InheritText(), str(label));
    d.Expect(d.Text(d.NeedLabel(p, str(48))).empty(), "symbol cleared");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  // Default records and an inclusion as the parent: the group loses its override.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(group->FirstChild("IAR_CParam"), nullptr);
  EXPECT_STREQ(group->Attribute("LocalConfigure"), "0");
  EXPECT_STREQ(group->Attribute("cModify"), "1");
}

TEST_F(SheetTest, CCppIncludePathsTypedInPlaceReachTheConfiguration) {
  // Writing a file makes the lib folder exist, which the folder chooser and the preview need. The
  // typed inc folder is not created here, yet it is stored all the same.
  dir.Write("lib\\keep.h", "");
  std::string typed = dir / "inc";
  std::string chosen = dir / "lib";
  CXmlElement* section = config->FirstChild("IAR_CParam");
  section->SetAttribute("Dir", "$PROJ_DIR$a");
  std::vector<std::string> rows;
  std::string shown;
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND p = OpenTab(d, sheet, kCCppTab);
    d.Click(d.NeedId(p, kDirBrowse));
    ListDialog list = WaitListDialog(d);
    // The last row is a placeholder for a new entry, so the count is one more than the number of
    // directories.
    d.Expect(d.Send(list.list, LB_GETCOUNT) == 2, "one directory and the placeholder row");
    HWND editor = NewRow(d, list);
    d.SetEditText(editor, typed);  // the full path: the page stores its macro form
    Enter(d, editor);
    editor = NewRow(d, list);
    // Posted, not sent: the click opens a chooser that waits for an answer, and a sent message
    // would not return in time for the next line to give it.
    PostMessageA(BrowseButton(list.list), BM_CLICK, 0, 0);
    d.AnswerFolderChooser(chosen);
    // The chosen folder reaches the edit later, so pressing Enter without waiting could commit the
    // row before its text is there.
    d.WaitUntil([&] { return d.Text(editor) == "$PROJ_DIR$lib"; }, "the chooser's folder in its macro form");
    Enter(d, editor);
    CloseListDialog(d, list, IDOK);
    shown = d.Text(d.NeedLabel(p, str(50)));
    // The builder passes the directories that exist.
    std::string preview = d.Text(d.NeedLabel(p, str(51)));
    // The closing quote comes before the final backslash, so the search text ends in a quote and
    // then a backslash.
    d.Expect(Contains(preview, "\"-I" + chosen + "\"\\"), "the preview has the chosen directory: " + preview);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(shown, "$PROJ_DIR$a;$PROJ_DIR$inc;$PROJ_DIR$lib");
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(section->Attribute("Dir"), "$PROJ_DIR$a;$PROJ_DIR$inc;$PROJ_DIR$lib");
  EXPECT_STREQ(config->Attribute("cModify"), "1");
  // Changing the compiler's include paths must not mark the assembler settings as changed.
  EXPECT_EQ(config->Attribute("asModify"), nullptr);
}

// However the list dialog closes, the page stores the list in its macro form; after Cancel that is
// the list it opened with.
TEST_F(SheetTest, CCppListDialogCancelledStillStoresTheMacroForm) {
  CXmlElement* section = config->FirstChild("IAR_CParam");
  // Stored as a full path on purpose: the macro form then differs from it even if the list itself
  // does not change.
  section->SetAttribute("Dir", (dir / "inc").c_str());
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND p = OpenTab(d, sheet, kCCppTab);
    d.Click(d.NeedId(p, kDirBrowse));
    ListDialog list = WaitListDialog(d);
    d.Send(list.list, LB_SETCURSEL, 0);
    PostKey(list.list, VK_DELETE);
    // The key is posted, so wait until the row is gone; the one left is the placeholder. Without
    // this the Cancel could come before there is an edit to undo.
    d.WaitUntil([&] { return d.Send(list.list, LB_GETCOUNT) == 1; }, "Delete removes the row");
    CloseListDialog(d, list, IDCANCEL);
    d.Expect(d.Text(d.NeedLabel(p, str(50))) == "$PROJ_DIR$inc", "shown: " + d.Text(d.NeedLabel(p, str(50))));
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  // The deleted row is back, but the text went from a full path to "$PROJ_DIR$inc", and that
  // counts as a change. In the assembler test the paths were in macro form already, so its Cancel
  // gives 0.
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(section->Attribute("Dir"), "$PROJ_DIR$inc");
}

}  // namespace
