// The directory list dialog with its real controls: the dialog runs modally on the test thread and a
// driver thread works it as a user would: the list's keys, the tool strip, the in-place editor and
// its browse button, the file dialog and the folder chooser.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <functional>
#include <string>
#include <vector>

#include "project/Language.h"
#include "support/TempDir.h"
#include "toolchain/Captions.h"
#include "toolchain/Paths.h"
#include "ui/controls/DirListDlg.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/controls/ListToolBar.h"
#include "ui/support/ListDialogDriving.h"
#include "ui/support/UiDriver.h"

namespace {

typedef std::vector<std::string> List;

void Select(UiDriver& d, HWND list, int index) { d.Send(list, LB_SETCURSEL, index); }

// Starts editing the selected row with F2 and waits for the editor.
HWND EditWithF2(UiDriver& d, HWND list) {
  PostKey(list, VK_F2);
  d.WaitUntil([&] { return Visible(Editor(list)); }, "the editor opens on F2");
  return Editor(list);
}

void TypeAndPress(UiDriver& d, HWND editor, const std::string& text, unsigned key) {
  d.SetEditText(editor, text);
  PostKey(editor, key);
  d.WaitUntil([&] { return !Visible(editor); }, "the editor closes on the key");
}

// Runs the dialog on listText with script; returns the dialog's list text.
std::string RunDialog(const std::string& listText, int mode, const UiDriver::Script& script,
                      INT_PTR expected = IDOK) {
  CDirListDlg dialog(listText, mode);
  UiDriver driver(script);
  INT_PTR result = dialog.DoModal(nullptr);
  EXPECT_TRUE(driver.Finish());
  EXPECT_EQ(result, expected);
  return dialog.ListText();
}

TEST(DirListDlg, TwoDirectoriesRoundTripUnchanged) {
  List rows;
  std::string text = RunDialog("C:\\a;C:\\b", 0, [&](UiDriver& d) {
    ListDialog dialog = WaitListDialog(d);
    rows = Rows(d, dialog.list);
    d.Expect(d.Text(d.NeedId(dialog.window, IDOK)) == str(3), "OK caption");
    CloseListDialog(d, dialog, IDOK);
  });
  EXPECT_EQ(rows, (List{"C:\\a", "C:\\b"}));
  EXPECT_EQ(text, "C:\\a;C:\\b");
}

TEST(DirListDlg, NewTypeEnterAppendsTheItem) {
  std::string text = RunDialog("C:\\a;C:\\b", 0, [](UiDriver& d) {
    ListDialog dialog = WaitListDialog(d);
    ClickTool(d, dialog.strip, kToolNew);
    d.WaitUntil([&] { return Visible(Editor(dialog.list)); }, "New opens the editor");
    d.Expect(Visible(BrowseButton(dialog.list)), "the browse button stands beside the editor");
    TypeAndPress(d, Editor(dialog.list), "C:\\inc", VK_RETURN);
    CloseListDialog(d, dialog, IDOK);
  });
  EXPECT_EQ(text, "C:\\a;C:\\b;C:\\inc");
}

TEST(DirListDlg, F2OnThePlaceholderAddsAnItem) {
  struct Case {
    const char* opening;
    const char* result;
  } cases[] = {{"", "C:\\inc"}, {"C:\\a", "C:\\a;C:\\inc"}};
  for (const Case& c : cases) {
    std::string text = RunDialog(c.opening, 0, [&](UiDriver& d) {
      ListDialog dialog = WaitListDialog(d);
      int last = static_cast<int>(d.Send(dialog.list, LB_GETCOUNT)) - 1;
      Select(d, dialog.list, last);
      HWND editor = EditWithF2(d, dialog.list);
      d.Expect(d.Text(editor).empty(), "a new row starts empty");
      TypeAndPress(d, editor, "C:\\inc", VK_RETURN);
      CloseListDialog(d, dialog, IDOK);
    });
    EXPECT_EQ(text, c.result) << '"' << c.opening << '"';
  }
}

TEST(DirListDlg, EndingAnEditByKey) {
  struct Case {
    const char* typed;
    unsigned key;
    const char* result;
  } cases[] = {
      {"C:\\x", VK_RETURN, "C:\\x;C:\\b"},
      {"", VK_RETURN, "C:\\b"},           // an empty edit removes the item
      {"C:\\x", VK_ESCAPE, "C:\\a;C:\\b"},  // Escape keeps the old text
      {"", VK_ESCAPE, "C:\\a;C:\\b"},
  };
  for (const Case& c : cases) {
    std::string text = RunDialog("C:\\a;C:\\b", 0, [&](UiDriver& d) {
      ListDialog dialog = WaitListDialog(d);
      Select(d, dialog.list, 0);
      HWND editor = EditWithF2(d, dialog.list);
      d.Expect(d.Text(editor) == "C:\\a", "the editor shows the item");
      TypeAndPress(d, editor, c.typed, c.key);
      CloseListDialog(d, dialog, IDOK);
    });
    EXPECT_EQ(text, c.result) << '"' << c.typed << "\" key " << c.key;
  }
}

TEST(DirListDlg, NewThenEscapeLeavesNoEmptyItem) {
  std::string text = RunDialog("C:\\a", 0, [](UiDriver& d) {
    ListDialog dialog = WaitListDialog(d);
    ClickTool(d, dialog.strip, kToolNew);
    d.WaitUntil([&] { return Visible(Editor(dialog.list)); }, "New opens the editor");
    TypeAndPress(d, Editor(dialog.list), "C:\\typed", VK_ESCAPE);
    d.Expect(Rows(d, dialog.list) == List{"C:\\a"}, "the new row is gone");
    CloseListDialog(d, dialog, IDOK);
  });
  EXPECT_EQ(text, "C:\\a");
}

TEST(DirListDlg, MovesAtTheEndsChangeNothing) {
  struct Case {
    int selected, button;
    const char* result;
  } cases[] = {
      {0, kToolMoveUp, "a;b;c"},
      {2, kToolMoveDown, "a;b;c"},
      {0, kToolMoveDown, "b;a;c"},
      {2, kToolMoveUp, "a;c;b"},
      {1, kToolDelete, "a;c"},
  };
  for (const Case& c : cases) {
    std::string text = RunDialog("a;b;c", 0, [&](UiDriver& d) {
      ListDialog dialog = WaitListDialog(d);
      Select(d, dialog.list, c.selected);
      ClickTool(d, dialog.strip, c.button);
      CloseListDialog(d, dialog, IDOK);
    });
    EXPECT_EQ(text, c.result) << "row " << c.selected << " button " << c.button;
  }
}

// The tool strip takes no focus, so its buttons can be pressed while a row is edited: the edit
// ends first and the button acts on the edited row.
TEST(DirListDlg, ToolButtonsDuringAnEditActOnTheEditedRow) {
  struct Case {
    bool newRow;  // edit a new row (New) instead of the first row (F2)
    int button;
    const char* result;
  } cases[] = {
      {false, kToolDelete, "b;c"},   {false, kToolMoveDown, "b;x;c"}, {false, kToolMoveUp, "x;b;c"},
      {true, kToolDelete, "a;b;c"},  {true, kToolMoveUp, "a;b;c"},    {false, kToolNew, "x;b;c;y"},
  };
  for (const Case& c : cases) {
    std::string text = RunDialog("a;b;c", 0, [&](UiDriver& d) {
      ListDialog dialog = WaitListDialog(d);
      HWND editor;
      if (c.newRow) {
        ClickTool(d, dialog.strip, kToolNew);
        d.WaitUntil([&] { return Visible(Editor(dialog.list)); }, "New opens the editor");
        editor = Editor(dialog.list);
      } else {
        Select(d, dialog.list, 0);
        editor = EditWithF2(d, dialog.list);
        d.SetEditText(editor, "x");
      }
      ClickTool(d, dialog.strip, c.button);
      if (c.button == kToolNew) {
        d.WaitUntil([&] { return Visible(Editor(dialog.list)); }, "New opens the editor again");
        TypeAndPress(d, Editor(dialog.list), "y", VK_RETURN);
      }
      d.Expect(c.button == kToolNew || !Visible(editor), "the edit has ended");
      CloseListDialog(d, dialog, IDOK);
    });
    EXPECT_EQ(text, c.result) << (c.newRow ? "new row" : "first row") << " button " << c.button;
  }
}

TEST(DirListDlg, DeleteKeyRemovesAndCancelKeepsTheOpeningText) {
  List rows;
  std::string text = RunDialog("a;b", 0, [&](UiDriver& d) {
    ListDialog dialog = WaitListDialog(d);
    Select(d, dialog.list, 0);
    PostKey(dialog.list, VK_DELETE);
    d.WaitUntil([&] { return d.Send(dialog.list, LB_GETCOUNT) == 2; }, "Delete removes the row");
    rows = Rows(d, dialog.list);
    d.Click(d.NeedId(dialog.window, IDCANCEL));
    d.WaitGone(dialog.window);
  }, IDCANCEL);
  EXPECT_EQ(rows, List{"b"});
  EXPECT_EQ(text, "a;b");
}

TEST(DirListDlg, FileModeBrowsesWithTheFileDialog) {
  TempDir dir;
  std::string file = dir.Write("lib\\startup.a", "x");
  std::string text = RunDialog("", 1, [&](UiDriver& d) {
    ListDialog dialog = WaitListDialog(d);
    ClickTool(d, dialog.strip, kToolNew);
    d.WaitUntil([&] { return Visible(BrowseButton(dialog.list)); }, "the browse button");
    HWND editor = Editor(dialog.list), button = BrowseButton(dialog.list);
    PostMessageA(button, BM_CLICK, 0, 0);
    d.AnswerFileDialog(file);
    d.WaitUntil([&] { return d.Text(editor) == file; }, "the chosen file in the editor");
    d.Expect(Visible(editor), "the edit goes on after browsing");
    TypeAndPress(d, editor, d.Text(editor), VK_RETURN);
    CloseListDialog(d, dialog, IDOK);
  });
  EXPECT_EQ(text, file);
}

// The drag-list notification the list box sends its dialog, at the middle of a row (or below the
// last row when row is the count).
BOOL SendDrag(UiDriver& d, const ListDialog& dialog, UINT notification, int row) {
  RECT box;
  d.Send(dialog.list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&box));
  int height = box.bottom - box.top;
  DRAGLISTINFO info = {notification, dialog.list, {box.left + 10, box.top + height * row + height / 2}};
  ClientToScreen(dialog.list, &info.ptCursor);
  static const UINT message = RegisterWindowMessageA(DRAGLISTMSGSTRING);
  return static_cast<BOOL>(
      d.Send(dialog.window, message, GetDlgCtrlID(dialog.list), reinterpret_cast<LPARAM>(&info)));
}

TEST(DirListDlg, DraggingARowMovesItWhereItIsDropped) {
  struct Case {
    int from, to;  // to: the row dropped on (the item goes before it), 3 below the last row
    const char* result;
  } cases[] = {{0, 2, "b;a;c"}, {0, 3, "b;c;a"}, {2, 0, "c;a;b"}, {1, 1, "a;b;c"}};
  for (const Case& c : cases) {
    std::string text = RunDialog("a;b;c", 0, [&](UiDriver& d) {
      ListDialog dialog = WaitListDialog(d);
      d.Expect(SendDrag(d, dialog, DL_BEGINDRAG, c.from) != FALSE, "the drag begins");
      SendDrag(d, dialog, DL_DRAGGING, c.to);
      SendDrag(d, dialog, DL_DROPPED, c.to);
      if (c.from != c.to) {
        int selected = static_cast<int>(d.Send(dialog.list, LB_GETCURSEL));
        List rows = Rows(d, dialog.list);
        d.Expect(selected >= 0 && selected < 3 && rows[selected] == List{"a", "b", "c"}[c.from],
                 "the selection follows the dragged row");
      }
      CloseListDialog(d, dialog, IDOK);
    });
    EXPECT_EQ(text, c.result) << c.from << " to " << c.to;
  }
}

TEST(DirListDlg, NoDragWhileARowIsEdited) {
  std::string text = RunDialog("a;b", 0, [](UiDriver& d) {
    ListDialog dialog = WaitListDialog(d);
    Select(d, dialog.list, 0);
    HWND editor = EditWithF2(d, dialog.list);
    d.Expect(SendDrag(d, dialog, DL_BEGINDRAG, 0) == FALSE, "no drag during an edit");
    TypeAndPress(d, editor, "x", VK_RETURN);
    CloseListDialog(d, dialog, IDOK);
  });
  EXPECT_EQ(text, "x;b");
}

TEST(DirListDlg, FolderModeStartsAtTheExpandedTextAndWritesTheMacroForm) {
  TempDir dir;
  dir.Write("p\\inc\\sub\\keep.h", "");
  std::string project = dir / "p\\";
  SetProjectFile((project + "p.uvproj").c_str());
  std::string text = RunDialog("$PROJ_DIR$inc;C:\\b", 0, [&](UiDriver& d) {
    ListDialog dialog = WaitListDialog(d);
    Select(d, dialog.list, 0);
    HWND editor = EditWithF2(d, dialog.list);
    PostMessageA(BrowseButton(dialog.list), BM_CLICK, 0, 0);
    d.WaitUntil([&] { return UiDriver::FolderChooser() != nullptr; }, "the folder chooser");
    HWND chooser = UiDriver::FolderChooser();
    d.Expect(UiDriver::ShowsText(chooser, Localized("请选择目录:", "Choose a folder:")), "the chooser's title");
    d.WaitUntil([&] { return UiDriver::ShowsText(chooser, project + "inc"); }, "the chooser starts at " + project + "inc");
    d.AnswerFolderChooser(project + "inc\\sub");
    d.WaitUntil([&] { return d.Text(editor) == "$PROJ_DIR$inc\\sub"; }, "the macro form in the editor");
    TypeAndPress(d, editor, d.Text(editor), VK_RETURN);
    CloseListDialog(d, dialog, IDOK);
  });
  SetProjectFile(nullptr);
  EXPECT_EQ(text, "$PROJ_DIR$inc\\sub;C:\\b");
}

}  // namespace
