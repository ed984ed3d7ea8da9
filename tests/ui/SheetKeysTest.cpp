// What the sheet makes of a key before the focused control sees it, and the dialog code that lets
// Tab leave a multi-line edit: tables, without windows.
#include <gtest/gtest.h>
#include <windows.h>

#include "ui/sheet/SheetKeys.h"
#include "ui/window/DialogKeys.h"

namespace {

TEST(SheetKeys, PageKeysCloseAndEscape) {
  KeyState none, ctrl, ctrlShift, alt, ctrlAlt, dropped;
  ctrl.ctrl = true;
  ctrlShift.ctrl = ctrlShift.shift = true;
  alt.alt = true;
  ctrlAlt.ctrl = ctrlAlt.alt = true;
  dropped.comboDropped = true;
  struct Case {
    UINT message;
    WPARAM key;
    KeyState state;
    SheetKey expected;
  } cases[] = {
      {WM_KEYDOWN, VK_TAB, ctrl, SheetKey::kNextPage},
      {WM_KEYDOWN, VK_TAB, ctrlShift, SheetKey::kPreviousPage},
      {WM_KEYDOWN, VK_NEXT, ctrl, SheetKey::kNextPage},
      {WM_KEYDOWN, VK_PRIOR, ctrl, SheetKey::kPreviousPage},
      {WM_KEYDOWN, VK_NEXT, ctrlShift, SheetKey::kNextPage},
      {WM_KEYDOWN, VK_TAB, none, SheetKey::kPass},  // plain Tab is the dialog's
      {WM_KEYDOWN, VK_NEXT, none, SheetKey::kPass},  // PgDn alone is the control's
      {WM_KEYDOWN, VK_TAB, ctrlAlt, SheetKey::kPass},
      {WM_KEYUP, VK_TAB, ctrl, SheetKey::kPass},
      {WM_SYSKEYDOWN, VK_F4, alt, SheetKey::kClose},
      {WM_KEYDOWN, VK_F4, alt, SheetKey::kClose},
      {WM_SYSKEYDOWN, VK_F4, ctrlAlt, SheetKey::kPass},
      {WM_KEYDOWN, VK_F4, none, SheetKey::kPass},
      {WM_KEYDOWN, VK_ESCAPE, none, SheetKey::kSwallow},
      {WM_CHAR, VK_ESCAPE, none, SheetKey::kSwallow},
      {WM_KEYDOWN, VK_ESCAPE, dropped, SheetKey::kPass},  // closes the open list
      {WM_KEYDOWN, 'A', ctrl, SheetKey::kPass},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClassifySheetKey(c.message, c.key, c.state), c.expected) << c.message << " " << c.key;
}

TEST(SheetKeys, TurnedPageWrapsRound) {
  EXPECT_EQ(TurnedPage(SheetKey::kNextPage, 2, 9), 3);
  EXPECT_EQ(TurnedPage(SheetKey::kNextPage, 8, 9), 0);
  EXPECT_EQ(TurnedPage(SheetKey::kPreviousPage, 0, 9), 8);
  EXPECT_EQ(TurnedPage(SheetKey::kPreviousPage, 1, 2), 0);
  EXPECT_EQ(TurnedPage(SheetKey::kClose, 4, 9), 4);
  EXPECT_EQ(TurnedPage(SheetKey::kNextPage, 0, 0), 0);
}

TEST(DialogKeys, MultilineEditLeavesTabToTheDialogAndEnterWhenReadOnly) {
  const LRESULT own = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTALLKEYS;
  const LRESULT withoutWishes = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
  MSG tab = {nullptr, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  MSG enter = {nullptr, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  MSG letter = {nullptr, WM_CHAR, 'a', 0, 0, {0, 0}};
  MSG mouse = {nullptr, WM_LBUTTONDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_EQ(MultilineEditDialogCode(own, &tab, false), withoutWishes);
  EXPECT_EQ(MultilineEditDialogCode(own, &tab, true), withoutWishes);
  EXPECT_EQ(MultilineEditDialogCode(own, &enter, false), own);  // a new line in an edit that takes input
  EXPECT_EQ(MultilineEditDialogCode(own, &enter, true), withoutWishes);  // the sheet's default button
  EXPECT_EQ(MultilineEditDialogCode(own, &letter, true), own);
  EXPECT_EQ(MultilineEditDialogCode(own, &mouse, true), own);
  EXPECT_EQ(MultilineEditDialogCode(own, nullptr, true), own);
}

}  // namespace
