#include "ui/window/DialogKeys.h"

#include <commctrl.h>

#include <cstring>

namespace {

const UINT_PTR kSubclassId = 0x4B45;  // 'KE'

bool IsKeyMessage(const MSG* m) {
  return m && (m->message == WM_KEYDOWN || m->message == WM_KEYUP || m->message == WM_CHAR);
}

LRESULT CALLBACK EditSubclass(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_GETDLGCODE) {
    LRESULT own = DefSubclassProc(edit, message, wParam, lParam);
    bool readOnly = (GetWindowLongA(edit, GWL_STYLE) & ES_READONLY) != 0;
    return MultilineEditDialogCode(own, reinterpret_cast<const MSG*>(lParam), readOnly);
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, EditSubclass, kSubclassId);
  return DefSubclassProc(edit, message, wParam, lParam);
}

BOOL CALLBACK SubclassMultilineEdit(HWND window, LPARAM) {
  char name[16] = "";
  GetClassNameA(window, name, sizeof name);
  if (_stricmp(name, "Edit") == 0 && (GetWindowLongA(window, GWL_STYLE) & ES_MULTILINE))
    SetWindowSubclass(window, EditSubclass, kSubclassId, 0);
  return TRUE;
}

}  // namespace

LRESULT MultilineEditDialogCode(LRESULT own, const MSG* message, bool readOnly) {
  if (!IsKeyMessage(message)) return own;
  const LRESULT wants = DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB;
  if (message->wParam == VK_TAB) return own & ~wants;
  if (message->wParam == VK_RETURN && readOnly) return own & ~wants;
  return own;
}

void LetTabLeave(HWND window) {
  if (window) EnumChildWindows(window, SubclassMultilineEdit, 0);
}
