// The editing controls called directly on windows of the test thread: the placeholder row, values
// kept through swaps and text changes, the tool strip's tool tips, the combo fill and the list control.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "ui/controls/ControlGeometry.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/controls/ListToolBar.h"
#include "ui/controls/SpCombo.h"
#include "ui/controls/SpListCtrl.h"
#include "ui/window/Window.h"

namespace {

typedef std::vector<std::string> List;

// A hidden top-level window holding one child control, destroyed at the end of the test.
class Host {
 public:
  Host(const char* className, DWORD style, int width = 300, int height = 200) {
    InitCommonControls();
    // Created without WS_VISIBLE, so nothing inside it appears on screen although the child has
    // that style.
    parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, width + 20, height + 20, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    child = CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, width, height, parent, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  }
  // Destroys the child too. Tests declare the Host before the control object, so the control is
  // destructed first, while its window still exists.
  ~Host() { DestroyWindow(parent); }
  HWND parent, child;
};

TEST(ListBoxEx, EditingThePlaceholderAddsAnItemBeforeIt) {
  Host host("LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  CListBoxEx list;
  list.Attach(host.child, 0, 0);
  list.Add("a", 7);
  list.AddPlaceholder();
  // Count includes the placeholder row, ItemCount leaves it out.
  ASSERT_EQ(list.Count(), 2);
  ASSERT_EQ(list.ItemCount(), 1);
  ASSERT_TRUE(list.BeginEdit(1));
  EXPECT_FALSE(list.BeginEdit(0)) << "one edit at a time";
  SetWindowTextA(list.Editor(), "b");
  // Passing false keeps the typed text: "b" becomes row 1 and the placeholder moves from row 1 to
  // row 2.
  list.EndEdit(false);
  EXPECT_EQ(list.Texts(), (List{"a", "b"}));
  EXPECT_EQ(list.Value(2), kPlaceholderValue) << "the placeholder stays last";
  EXPECT_FALSE(list.Editing());
}

TEST(ListBoxEx, SwapsAndTextChangesKeepTheItemValues) {
  Host host("LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  CListBoxEx list;
  list.Attach(host.child, 0, 0);
  list.Add("a", 1);
  list.Add("b", 2);
  list.Add("c", 3);
  // Values travel with their rows: a1 b2 c3 becomes c3 b2 a1, and the new text "B" keeps the value
  // 2.
  list.Swap(0, 2);
  list.ReplaceText(1, "B");
  EXPECT_EQ(list.Texts(), (List{"c", "B", "a"}));
  EXPECT_EQ((std::vector<uint32_t>{list.Value(0), list.Value(1), list.Value(2)}), (std::vector<uint32_t>{3, 2, 1}));
  list.SetCurrent(2);
  // Row 2 ("a") changes places with row 1 ("B"), so the selection has to go from 2 to 1.
  list.MoveUp(2);
  EXPECT_EQ(list.Current(), 1) << "the selection follows the item";
  EXPECT_EQ(list.Texts(), (List{"c", "a", "B"}));
}

TEST(ListBoxEx, EditorGeometryFollowsTheRow) {
  Host host("LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  CListBoxEx list;
  list.Attach(host.child, kListBrowseButton, 0);
  list.Add("a");
  list.Add("b");
  ASSERT_TRUE(list.BeginEdit(1));
  RECT row;
  SendMessageA(host.child, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
  Box item = {row.left, row.top, row.right, row.bottom};
  auto placed = [&](HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    // Turns screen coordinates into the list's client coordinates, the ones LB_GETITEMRECT uses;
    // the RECT is passed as two points.
    MapWindowPoints(nullptr, host.child, reinterpret_cast<POINT*>(&r), 2);
    return Box{r.left, r.top, r.right, r.bottom};
  };
  // The second argument is true because the list was attached with kListBrowseButton, so the
  // editor shares the row with that button.
  EXPECT_EQ(placed(list.Editor()), EditorBox(item, true));
  EXPECT_EQ(placed(list.BrowseButton()), BrowseButtonBox(item));
  EXPECT_EQ(CWindow(list.Editor()).GetText(), "b");
  list.EndEdit(true);
}

TEST(ListToolBar, EachButtonHasItsToolTip) {
  Host host("STATIC", 0, 300, 26);
  Host listHost("LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  CListBoxEx list;
  list.Attach(listHost.child, 0, 0);
  CListToolBar strip;
  strip.Attach(host.child, &list);
  ASSERT_NE(strip.ToolTips(), nullptr);
  const char* names[] = {"New", "Delete", "Move Up", "Move Down"};
  ASSERT_EQ(SendMessageA(strip.ToolTips(), TTM_GETTOOLCOUNT, 0, 0), kToolButtonCount);
  for (int i = 0; i < kToolButtonCount; ++i) {
    char text[80] = "";
    TOOLINFOA tool = {};
    // The shorter structure size is accepted by older and newer common controls alike; a size the
    // control does not know makes the message fail.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.lpszText = text;
    ASSERT_TRUE(SendMessageA(strip.ToolTips(), TTM_ENUMTOOLSA, i, reinterpret_cast<LPARAM>(&tool)));
    // The tool's id picks the expected name and box, so the order of enumeration does not matter.
    EXPECT_STREQ(text, names[tool.uId]) << i;
    Box box = {tool.rect.left, tool.rect.top, tool.rect.right, tool.rect.bottom};
    EXPECT_EQ(box, ToolButtonBox({0, 0, 300, 26}, static_cast<int>(tool.uId)));
  }
}

TEST(SpCombo, FillStandsInArrayOrderWithTheFirstSelected) {
  Host host("COMBOBOX", CBS_DROPDOWNLIST);
  // An entry from before shows that Fill replaces the contents rather than adding to them.
  SendMessageA(host.child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("old"));
  const char* texts[] = {"ARM", "Thumb", "Auto"};
  CSpCombo(host.child).Fill(texts, 3);
  List items;
  for (int i = 0; i < SendMessageA(host.child, CB_GETCOUNT, 0, 0); ++i) {
    char text[32] = "";
    SendMessageA(host.child, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  EXPECT_EQ(items, (List{"ARM", "Thumb", "Auto"}));
  EXPECT_EQ(SendMessageA(host.child, CB_GETCURSEL, 0, 0), 0);
}

TEST(SpListCtrl, ColumnsShareTheWidthRowsKeepTextsAndValues) {
  Host host(WC_LISTVIEWA, LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER, 560, 200);
  CSpListCtrl list;
  list.Attach(host.child);
  RECT client;
  GetClientRect(host.child, &client);
  // The fractions add up to the whole width: 7/56 + 41/56 + 8/56 = 56/56.
  const SpColumn columns[] = {{"Type", 1, 8}, {"Path", 41, 56}, {"Version", 1, 7}};
  list.SetColumns(columns, 3);
  int width = client.right - client.left;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SendMessageA(host.child, LVM_GETCOLUMNWIDTH, i, 0), ColumnWidth(width, columns[i].numerator,
                                                                             columns[i].denominator));
  }
  // Longer than MAX_PATH (260), so reading the text back through a buffer of that size would cut
  // it and fail the comparison.
  std::string longPath(600, 'p');
  // Two texts for three columns: the missing one must read back as "".
  list.AddRow({"RDI", "C:\\drv\\a.dll"}, 3);
  list.AddRow({"JDI", longPath}, 5);
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_EQ(list.Text(0, 1), "C:\\drv\\a.dll");
  EXPECT_EQ(list.Text(0, 2), "");
  EXPECT_EQ(list.Text(1, 1), longPath);
  EXPECT_EQ(list.Value(1), 5);
  EXPECT_EQ(list.Marked(), -1);
  list.SetMarked(1);
  EXPECT_EQ(list.Marked(), 1);
  // With two rows, 7 is out of range and must clear the mark instead of leaving it on row 1.
  list.SetMarked(7);
  EXPECT_EQ(list.Marked(), -1) << "no such row";
  list.Clear();
  EXPECT_EQ(list.RowCount(), 0);
}

}  // namespace
