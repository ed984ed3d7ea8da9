// Driving the directory list dialog ("路径对话框" / "Directories Dialog") from a UiDriver script: its
// parts, the tool strip, the in-place controls, its keys and its rows.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "toolchain/Captions.h"
#include "ui/controls/ControlGeometry.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/support/UiDriver.h"

// The open dialog and its parts.
struct ListDialog {
  HWND window, strip, list;
};

inline ListDialog WaitListDialog(UiDriver& d) {
  ListDialog dialog;
  dialog.window = d.WaitWindow(str(152));
  dialog.strip = d.NeedCaption(dialog.window, str(153));
  dialog.list = d.NeedLabel(dialog.window, str(153));  // the caption strip labels the list
  return dialog;
}

// The in-place controls are children of the list: the editor, and the browse button "...".
inline HWND Editor(HWND list) { return FindWindowExA(list, nullptr, "Edit", nullptr); }
inline HWND BrowseButton(HWND list) { return FindWindowExA(list, nullptr, "Button", "..."); }
inline bool Visible(HWND window) { return window && IsWindowVisible(window); }

// Presses and releases the mouse on a tool button (0 New, 1 Delete, 2 Move Up, 3 Move Down), as a
// click does.
inline void ClickTool(UiDriver& d, HWND strip, int button) {
  RECT client;
  GetClientRect(strip, &client);
  Box box = ToolButtonBox(Box{client.left, client.top, client.right, client.bottom}, button);
  int x = box.left + 10, y = (client.bottom - client.top) / 2;
  d.Send(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  d.Send(strip, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// A key as the keyboard delivers it: through the dialog's message loop.
inline void PostKey(HWND window, unsigned vk) {
  PostMessageA(window, WM_KEYDOWN, vk, 1);
  PostMessageA(window, WM_KEYUP, vk, 0xC0000001);
}

// Presses the dialog's button (IDOK, IDCANCEL) and waits for the dialog to close.
inline void CloseListDialog(UiDriver& d, const ListDialog& dialog, int button) {
  d.Click(d.NeedId(dialog.window, button));
  d.WaitGone(dialog.window);
}

// The rows' texts before the placeholder row ("--- Last Item"), which must be last.
inline std::vector<std::string> Rows(UiDriver& d, HWND list) {
  std::vector<std::string> rows;
  int count = static_cast<int>(d.Send(list, LB_GETCOUNT));
  const bool ended = count > 0 && static_cast<uint32_t>(d.Send(list, LB_GETITEMDATA, count - 1)) == kPlaceholderValue;
  d.Expect(ended, "the placeholder row ends the list");
  if (!ended) return rows;
  for (int i = 0; i + 1 < count; ++i) {
    char text[MAX_PATH] = "";
    if (d.Send(list, LB_GETTEXTLEN, i) < MAX_PATH) d.Send(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    rows.push_back(text);
  }
  return rows;
}
