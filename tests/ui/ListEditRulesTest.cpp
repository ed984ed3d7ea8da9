// The list editor's rules without windows: the list text, ending an edit, moves and drops, keys,
// the answers to the in-place controls, the pixel geometry and what the browse button hands over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolchain/Paths.h"
#include "ui/controls/BrowseRules.h"
#include "ui/controls/ControlGeometry.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/controls/ListText.h"

namespace {

// The tables below name their item lists with this, so an empty list can be written as {} and one
// empty item as {""}. The two are different expectations.
typedef std::vector<std::string> List;

// A separator ends an item, and text after the last one counts only if it is not empty. So "a;" is
// one item, "a;;" is "a" and an empty item, ";" is one empty item and "" is none. Splitting leaves
// $PROJ_DIR$ unexpanded.
TEST(ListText, SplitsAtEverySeparator) {
  struct Case {
    const char* text;
    List items;
  } cases[] = {
      {"", {}},
      {"C:\\a;C:\\b", {"C:\\a", "C:\\b"}},
      {"a;;b", {"a", "", "b"}},
      {"a;", {"a"}},
      {"a;;", {"a", ""}},
      {";", {""}},
      {";a", {"", "a"}},
      {"$PROJ_DIR$inc", {"$PROJ_DIR$inc"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitListText(c.text), c.items) << c.text;
}

// Separators stand between items only, and none is added at the end. A list holding one empty item
// therefore gives "", the same text as an empty list, and that item is gone after the next split.
TEST(ListText, CollectsWithSeparatorsBetweenItems) {
  struct Case {
    List items;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{"C:\\a"}, "C:\\a"},
      {{"C:\\a", "C:\\b"}, "C:\\a;C:\\b"},
      {{"a", "", "b"}, "a;;b"},
      {{"", "a"}, ";a"},
      {{""}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CollectListText(c.items), c.text) << c.text;
}

// "a;" is left out of the round trip because it splits to one item and would come back as "a".
TEST(ListText, TextsWithoutATrailingSeparatorComeBackUnchanged) {
  for (const char* text : {"C:\\a;C:\\b", "a;;b", ";a", "x", ""}) {
    EXPECT_EQ(CollectListText(SplitListText(text)), text);
  }
}

// A cancelled edit is decided by the old text alone: empty removes the row, anything else keeps
// it. An accepted edit is decided by the editor text alone: empty removes the row, anything else
// replaces it.
TEST(EndEditAction, EmptyRemovesCancelKeepsOtherwiseReplace) {
  struct Case {
    const char* editor;
    const char* old;
    bool cancel;
    EditEnd action;
  } cases[] = {
      {"C:\\new", "C:\\old", false, EditEnd::Replace},
      {"C:\\new", "", false, EditEnd::Replace},      // a row just added takes the text
      {"", "C:\\old", false, EditEnd::Remove},
      {"", "", false, EditEnd::Remove},
      {"C:\\new", "C:\\old", true, EditEnd::Keep},
      {"C:\\old", "C:\\old", true, EditEnd::Keep},
      {"", "C:\\old", true, EditEnd::Keep},          // Escape never loses an entry
      {"", "", true, EditEnd::Remove},               // New then Escape leaves no empty row
      {"C:\\typed", "", true, EditEnd::Remove},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EndEditAction(c.editor, c.old, c.cancel), c.action)
        << '"' << c.editor << "\" over \"" << c.old << "\" cancel " << c.cancel;
  }
}

// -1 means there is nowhere to move. It is also the answer for an index outside the list, such as
// -1, an index equal to the count, or 0 in an empty list.
TEST(MoveTargets, NeighbourOrNothingAtTheEnds) {
  struct Case {
    int index, count, up, down;
  } cases[] = {
      {0, 3, -1, 1}, {1, 3, 0, 2}, {2, 3, 1, -1}, {0, 1, -1, -1},
      {-1, 3, -1, -1}, {3, 3, -1, -1}, {0, 0, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveUpTarget(c.index, c.count), c.up) << c.index << " of " << c.count;
    EXPECT_EQ(MoveDownTarget(c.index, c.count), c.down) << c.index << " of " << c.count;
  }
}

// The drop position is counted while the dragged item is still in the list, so a move down lands
// one lower: 0 before 2 ends at 1. A position of -1 means the end, like the count itself. Dropping
// an item before itself or before its successor moves nothing and gives -1, as does a source
// outside the list.
TEST(DropIndex, WhereADraggedItemLands) {
  struct Case {
    int from, before, count, to;
  } cases[] = {
      {0, 2, 3, 1},   {0, 3, 3, 2},   {0, -1, 3, 2}, {2, 0, 3, 0},
      {1, 1, 3, -1},  {1, 2, 3, -1},  {2, 3, 3, -1}, {2, -1, 3, -1},
      {-1, 0, 3, -1}, {3, 0, 3, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DropIndex(c.from, c.before, c.count), c.to) << c.from << " before " << c.before;
  }
}

TEST(ListKeyAction, KeysOfTheList) {
  // Virtual-key codes written as numbers, so this test needs no Windows header.
  const unsigned F2 = 0x71, Delete = 0x2E, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28, A = 'A';
  struct Case {
    unsigned vk;
    bool control;
    ListKey action;
  } cases[] = {
      {F2, false, ListKey::Edit},       {Delete, false, ListKey::Remove},
      {Left, true, ListKey::MoveUp},    {Up, true, ListKey::MoveUp},
      {Right, true, ListKey::MoveDown}, {Down, true, ListKey::MoveDown},
      {Up, false, ListKey::None},       {Down, false, ListKey::None},
      {A, true, ListKey::None},         {13, false, ListKey::None},
  };
  for (const Case& c : cases) EXPECT_EQ(ListKeyAction(c.vk, c.control), c.action) << c.vk << " " << c.control;
}

// The key matters only for kInPlaceKey and focusStays only for kInPlaceLostFocus. A kind that is
// none of the three, here 0 and 4, is answered with None.
TEST(AnswerInPlace, EscapeCancelsEnterAndLeavingAccept) {
  struct Case {
    int kind;
    unsigned key;
    bool focusStays;
    InPlaceAnswer answer;
  } cases[] = {
      {kInPlaceKey, kKeyEnter, false, InPlaceAnswer::Accept},
      {kInPlaceKey, kKeyEscape, false, InPlaceAnswer::Cancel},
      {kInPlaceKey, 'A', false, InPlaceAnswer::None},
      {kInPlaceBrowse, 0, false, InPlaceAnswer::Browse},
      {kInPlaceLostFocus, 0, false, InPlaceAnswer::Accept},
      {kInPlaceLostFocus, 0, true, InPlaceAnswer::None},  // from the editor to its button
      {0, 0, false, InPlaceAnswer::None},
      {4, 0, false, InPlaceAnswer::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnswerInPlace(c.kind, c.key, c.focusStays), c.answer) << c.kind << " " << c.key;
  }
}

// The row is 16 high and the editor 20, two pixels over on each side, with 5 left free at the left
// and right. With a button the editor ends at 170, exactly where the 25 wide button starts, so the
// two never overlap.
TEST(EditorGeometry, IndentedTallerAndRoomForTheButton) {
  const Box item = {0, 32, 200, 48};
  EXPECT_EQ(EditorBox(item, false), (Box{5, 30, 195, 50}));
  EXPECT_EQ(EditorBox(item, true), (Box{5, 30, 170, 50}));
  EXPECT_EQ(BrowseButtonBox(item), (Box{170, 30, 195, 50}));
}

// Buttons are 20 square in steps of 22, and the last ends 2 before the right edge: 278 to 298 in a
// strip of 300. The second strip is 21 high, so centring rounds (21 - 20) / 2 down to 0 and the
// top stays at 40.
TEST(ToolStripGeometry, FourButtonsRightAlignedAndCentred) {
  const Box strip = {0, 0, 300, 30};
  const Box expected[] = {{212, 5, 232, 25}, {234, 5, 254, 25}, {256, 5, 276, 25}, {278, 5, 298, 25}};
  for (int i = 0; i < kToolButtonCount; ++i) EXPECT_EQ(ToolButtonBox(strip, i), expected[i]) << i;
  EXPECT_EQ(ToolButtonBox({10, 40, 110, 61}, 0), (Box{22, 40, 42, 60}));
}

// Right and bottom edges do not belong to a button: x 231 hits the first, 232 does not. The two
// pixels between neighbours, 232 and 233, hit nothing.
TEST(ToolStripGeometry, HitTestFindsTheButtonUnderThePoint) {
  const Box strip = {0, 0, 300, 30};
  struct Case {
    int x, y, button;
  } cases[] = {
      {212, 5, 0}, {231, 24, 0}, {232, 10, -1}, {233, 10, -1}, {234, 10, 1},
      {297, 15, 3}, {298, 15, -1}, {250, 4, -1}, {250, 25, -1}, {100, 15, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ToolButtonAt(strip, c.x, c.y), c.button) << c.x << "," << c.y;
}

// Width times share over total, rounded down: 100 * 1 / 3 is 33. The product has to come first,
// because 1 / 3 in integers is 0. A total of 0 gives width 0 instead of a division by zero.
TEST(ColumnWidth, ShareOfTheListWidth) {
  EXPECT_EQ(ColumnWidth(560, 1, 8), 70);
  EXPECT_EQ(ColumnWidth(560, 41, 56), 410);
  EXPECT_EQ(ColumnWidth(560, 1, 7), 80);
  EXPECT_EQ(ColumnWidth(100, 1, 3), 33);
  EXPECT_EQ(ColumnWidth(100, 1, 0), 0);
}

TEST(BrowseRules, FilterEndsInTwoNuls) {
  std::string filter = SystemFilter(kBrowseFileFilter);
  // The length is given because the literal contains NULs and would otherwise end at the first: 15
  // characters, a NUL, 3 characters, a NUL. The second closing NUL is the string's own terminator,
  // checked next.
  EXPECT_EQ(filter, std::string("All Files (*.*)\0*.*\0", 20));
  EXPECT_EQ(filter.c_str()[filter.size()], '\0');
}

TEST(BrowseRules, FolderStartsExpandedAndComesBackInMacroForm) {
  // Expansion and the macro form are both relative to this file's folder, C:\work\p. The setting
  // outlives the test, so it is cleared at the end.
  SetProjectFile("C:\\work\\p\\p.uvproj");
  struct Case {
    const char* text;
    const char* start;
  } cases[] = {
      {"", ""},
      {"$PROJ_DIR$inc", "C:\\work\\p\\inc"},
      {"$PROJ_DIR$\\inc", "C:\\work\\p\\inc"},
      {"$PROJ_DIR$..\\lib", "C:\\work\\lib"},
      {"inc\\arm", "C:\\work\\p\\inc\\arm"},
      {"C:\\other\\inc", "C:\\other\\inc"},
  };
  for (const Case& c : cases) EXPECT_EQ(FolderStartPath(c.text), c.start) << c.text;
  EXPECT_EQ(ChosenFolderText("C:\\work\\p\\inc\\arm"), "$PROJ_DIR$inc\\arm");
  EXPECT_EQ(ChosenFolderText("C:\\work\\lib"), "$PROJ_DIR$..\\lib");
  SetProjectFile(nullptr);
}

}  // namespace
