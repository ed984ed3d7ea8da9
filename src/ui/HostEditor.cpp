#include "ui/HostEditor.h"

#include <windows.h>

#include "project/Host.h"
#include "project/HostEditorMessage.h"

void OpenInHostEditor(const std::string& fullPath) {
  HWND host = static_cast<HWND>(Context().mainWindow);
  if (!host || !IsWindow(host)) return;
  uint8_t block[kHostEditorBlockSize];
  EncodeHostEditorBlock(fullPath, block);
  COPYDATASTRUCT data = {};
  data.dwData = kHostEditorBlockType;
  data.cbData = sizeof block;
  data.lpData = block;
  SendMessageA(host, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  SetForegroundWindow(host);
}
