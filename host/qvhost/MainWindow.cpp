/*
 * Create registers a window class and makes a window of it; messages for that window then arrive
 * in Procedure. A matching WM_COPYDATA block becomes one printed line, and the other messages go
 * to DefWindowProcA. The destructor ends the window's life.
 */
#include "MainWindow.h"

#include "Console.h"
#include "project/HostEditorMessage.h"

namespace {

const char* const kClassName = "QvhostMainWindow";

}  // namespace

std::string EditorRequestLine(const void* data, size_t size) {
  return "would open: " + DecodeHostEditorBlock(data, size);
}

MainWindow::~MainWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
}

bool MainWindow::Create() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);  // fails harmlessly when registered already
  hwnd_ = CreateWindowExA(0, kClassName, "qvhost", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                          nullptr, nullptr, wc.hInstance, nullptr);
  return hwnd_ != nullptr;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data || data->dwData != kHostEditorBlockType || !data->lpData) return FALSE;
    // An exception must not unwind through the system code that calls a window procedure, so a
    // failure while decoding or printing is answered with FALSE, like a block of another type.
    try {
      PrintLine(EditorRequestLine(data->lpData, data->cbData));
    } catch (...) {
      return FALSE;
    }
    return TRUE;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
