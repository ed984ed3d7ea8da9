// Driving the compiler and assembler tabs of the real sheet and the list dialog they open, from a
// UiDriver script; the list dialog's own parts are in ListDialogDriving.h.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "project/Language.h"
#include "toolchain/Captions.h"
#include "SheetFixture.h"
#include "support/Text.h"
#include "ui/support/ListDialogDriving.h"
#include "ui/support/UiDriver.h"

namespace pages {

// The combo boxes' inherit item, in the language of the build.
inline const char* InheritText() { return Localized("*默认上一级", "*Default last level"); }

inline int ButtonType(HWND box) { return static_cast<int>(GetWindowLongA(box, GWL_STYLE) & BS_TYPEMASK); }

inline std::string ClassName(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

inline HWND OpenTab(UiDriver& d, HWND sheet, int tab) {
  d.SelectTab(sheet, tab);
  return d.CurrentPage(sheet);
}

// New in the tool strip, then waits for the editor.
inline HWND NewRow(UiDriver& d, const ListDialog& dialog) {
  ClickTool(d, dialog.strip, 0);
  d.WaitUntil([&] { return Visible(Editor(dialog.list)); }, "New opens the editor");
  return Editor(dialog.list);
}

// Ends the edit with Enter, waiting for the editor to close.
inline void Enter(UiDriver& d, HWND editor) {
  PostKey(editor, VK_RETURN);
  d.WaitUntil([&] { return !Visible(editor); }, "the editor closes on Enter");
}

}  // namespace pages
