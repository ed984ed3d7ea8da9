#include "ui/controls/FolderChooser.h"

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

namespace {
// Selecting the start folder from BFFM_INITIALIZED is not honoured by every system for a folder
// below a drive root; the chooser posts this to itself and selects then.
const UINT kSelectStart = WM_APP + 0x51;

LRESULT CALLBACK SelectLater(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR start) {
  if (message == kSelectStart) {
    SendMessageA(window, BFFM_SETSELECTIONA, TRUE, static_cast<LPARAM>(start));
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, SelectLater, 1);
  return DefSubclassProc(window, message, wParam, lParam);
}

// The path of a chooser item, or its display name when it has no file-system path.
std::string ItemDescription(PCIDLIST_ABSOLUTE item) {
  char text[MAX_PATH] = "";
  if (SHGetPathFromIDListA(item, text)) return text;
  SHFILEINFOA info = {};
  if (SHGetFileInfoA(reinterpret_cast<const char*>(item), 0, &info, sizeof(info), SHGFI_PIDL | SHGFI_DISPLAYNAME)) {
    return info.szDisplayName;
  }
  return std::string();
}
}  // namespace

CFolderChooser::CFolderChooser(HWND owner, const char* title) : owner_(owner), title_(title ? title : "") {}

int CALLBACK CFolderChooser::Callback(HWND window, UINT message, LPARAM lParam, LPARAM selfData) {
  CFolderChooser* self = reinterpret_cast<CFolderChooser*>(selfData);
  switch (message) {
    case BFFM_INITIALIZED:
      SendMessageA(window, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(self->start_.c_str()));
      SetWindowSubclass(window, SelectLater, 1, reinterpret_cast<DWORD_PTR>(self->start_.c_str()));
      PostMessageA(window, kSelectStart, 0, 0);
      break;
    case BFFM_SELCHANGED: {
      std::string text = ItemDescription(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam));
      SendMessageA(window, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
      break;
    }
  }
  return 0;
}

bool CFolderChooser::Run(const std::string& initialFolder, PCIDLIST_ABSOLUTE root, UINT flags) {
  path_.clear();
  HRESULT com = CoInitialize(nullptr);
  if (FAILED(com)) return false;
  start_ = initialFolder;
  if (start_.empty()) {
    char current[MAX_PATH] = "";
    DWORD length = GetCurrentDirectoryA(MAX_PATH, current);
    if (length > 0 && length < MAX_PATH) start_ = current;
  }
  BROWSEINFOA info = {};
  info.hwndOwner = owner_;
  info.pidlRoot = root;
  info.lpszTitle = title_.c_str();
  info.ulFlags = flags | BIF_NEWDIALOGSTYLE | BIF_EDITBOX | BIF_STATUSTEXT;
  info.lpfn = Callback;
  info.lParam = reinterpret_cast<LPARAM>(this);
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&info);
  bool found = false;
  if (chosen) {
    char path[MAX_PATH] = "";
    found = SHGetPathFromIDListA(chosen, path) && path[0] != '\0';
    if (found) path_ = path;
    CoTaskMemFree(chosen);
  }
  CoUninitialize();
  return found;
}
