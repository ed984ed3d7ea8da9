#include "ui/pages/DebugPanel.h"

#include "toolchain/Paths.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/HostEditor.h"
#include "ui/pages/DebugLogic.h"
#include "ui/window/UiModule.h"

bool CDebugPanel::Create(HWND page, HWND frame, int templateId) {
  HWND panel = CreateDialogParamA(UiModule(), MAKEINTRESOURCEA(templateId), page, DialogProc,
                                  reinterpret_cast<LPARAM>(static_cast<CDialog*>(this)));
  if (!panel) return false;
  RECT r = {};
  if (frame) {
    GetWindowRect(frame, &r);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  }
  SetWindowPos(panel, frame ? frame : HWND_BOTTOM, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE | SWP_HIDEWINDOW);
  return true;
}

void CDebugPanel::Show(bool visible) {
  if (!hwnd()) return;
  ShowWindow(hwnd(), visible ? SW_SHOW : SW_HIDE);
  ShownOrHidden(visible);
}

std::string CDebugPanel::BrowseScript(const std::string& current) {
  std::string path = current;
  ChooseFileFrom(hwnd(), kScriptFilter, current, &path);
  return ProjectRelativeChoice(ProjectPath(), path);
}

void CDebugPanel::EditScriptInHost(const std::string& script) {
  OpenInHostEditor(JoinProjectPath(ProjectDirectory(), script));
}
