// The stand-in device library. GetInterface fills a table of seven function slots; slot 5 creates
// the chooser window (a list of the devices of Devices.cpp, the current one selected), slot 6 returns
// the record of the device chosen in it. The other slots answer 0.
//
// For tests, OSTREVIN_VANTREL_NO_WINDOW=1 in the environment makes slot 5 return no window.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Devices.h"

#define VANTREL_CDECL __attribute__((cdecl))

namespace {

const char kChooserClass[] = "VantrelDeviceChooser";
const int kListId = 100;

HWND g_chooser = nullptr;
// -1 as a size_t lies above any device index, so it means "nothing selected" and makes DeviceAt
// return null without a separate test.
size_t g_selected = static_cast<size_t>(-1);

// Looks the module up by an address inside it, which gives the library's own handle rather than
// the program's. The reference count is left alone, so no FreeLibrary has to follow.
HINSTANCE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCSTR>(&ThisModule), &module);
  return module;
}

// Rows are added in table order and the list box has no sorting style, so a row number is also a
// device index. Adding LBS_SORT would break that. A device without a "CPU" property is shown with
// an empty core.
void FillList(HWND list) {
  for (size_t i = 0; i < DeviceCount(); ++i) {
    const DeviceRecord* d = DeviceAt(i);
    const char* core = "";
    for (const char* const* p = d->properties; *p; ++p)
      if (std::strncmp(*p, "CPU", 3) == 0) core = *p;
    char text[200];
    std::snprintf(text, sizeof text, "%s    %s", d->name, core);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  if (g_selected < DeviceCount()) SendMessageA(list, LB_SETCURSEL, g_selected, 0);
}

LRESULT CALLBACK ChooserProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      HWND label = CreateWindowExA(0, "STATIC", "Devices:", WS_CHILD | WS_VISIBLE, 8, 8, 200, 16, window,
                                   nullptr, ThisModule(), nullptr);
      HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                                  WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 8, 28, 300, 200,
                                  window, reinterpret_cast<HMENU>(kListId), ThisModule(), nullptr);
      HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
      SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
      SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
      FillList(list);
      return 0;
    }
    case WM_SIZE: {
      int width = LOWORD(lParam), height = HIWORD(lParam);
      HWND list = GetDlgItem(window, kListId);
      // Keeps a margin of 8 at the left, right and bottom, with the label above: a client area of
      // 320 by 240 gives a list of 304 by 204. Very small sizes are used as they are, so the
      // subtraction cannot go negative.
      if (list) MoveWindow(list, 8, 28, width > 24 ? width - 16 : width, height > 44 ? height - 36 : height, TRUE);
      return 0;
    }
    case WM_COMMAND:
      // Windows sends this for the user's choices but not for LB_SETCURSEL, so the initial
      // selection has to be stored by CreateChooser.
      if (LOWORD(wParam) == kListId && HIWORD(wParam) == LBN_SELCHANGE) {
        LRESULT index = SendMessageA(reinterpret_cast<HWND>(lParam), LB_GETCURSEL, 0, 0);
        g_selected = index == LB_ERR ? static_cast<size_t>(-1) : static_cast<size_t>(index);
      }
      return 0;
    case WM_DESTROY:
      // A newer chooser may already have taken the variable, so it is cleared just for its own
      // window. g_selected stays, and Selection still answers after the window has closed.
      if (g_chooser == window) g_chooser = nullptr;
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterChooserClass() {
  WNDCLASSA wc = {};
  // The class outlives the window, and registering the same name again would fail, so a second
  // chooser reuses it.
  if (GetClassInfoA(ThisModule(), kChooserClass, &wc)) return true;
  wc.lpfnWndProc = ChooserProc;
  wc.hInstance = ThisModule();
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kChooserClass;
  return RegisterClassA(&wc) != 0;
}

// Slot 5: a chooser for the current device (by value, then by name), owned by the caller's window.
HWND VANTREL_CDECL CreateChooser(uint32_t value, const char* name, uint32_t hostWord, const char* profile,
                                 HWND owner) {
  (void)hostWord;
  (void)profile;
  char noWindow[4] = "";
  if (GetEnvironmentVariableA("OSTREVIN_VANTREL_NO_WINDOW", noWindow, sizeof noWindow) == 1 && noWindow[0] == '1')
    return nullptr;
  if (!RegisterChooserClass()) return nullptr;
  size_t current = FindDevice(value, name);
  // Must be set before CreateWindowExA, which sends WM_CREATE before it returns; FillList reads
  // the selection there. The window has no WS_VISIBLE style, so showing it is left to the caller.
  g_selected = current < DeviceCount() ? current : static_cast<size_t>(-1);
  g_chooser = CreateWindowExA(0, kChooserClass, "Device", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 320, 240,
                              owner, nullptr, ThisModule(), nullptr);
  return g_chooser;
}

// Slot 6: the chosen device, or null when nothing is selected.
const DeviceRecord* VANTREL_CDECL Selection() { return DeviceAt(g_selected); }

// Under cdecl the caller clears the arguments from the stack, so this one function can stand in
// slots with different parameter lists.
int VANTREL_CDECL Unused() { return 0; }

}  // namespace

extern "C" __declspec(dllexport) int VANTREL_CDECL GetInterface(void** table) {
  if (!table) return 0;
  // All seven slots are filled first, so none holds a stray pointer when the two real functions
  // replace theirs.
  for (int i = 0; i < 7; ++i) table[i] = reinterpret_cast<void*>(&Unused);
  table[5] = reinterpret_cast<void*>(&CreateChooser);
  table[6] = reinterpret_cast<void*>(&Selection);
  return 1;
}
