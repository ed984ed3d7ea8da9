#include "ui/pages/DevicePage.h"

#include "cmdline/Device.h"
#include "project/Host.h"
#include "toolchain/Captions.h"
#include "ui/TabCaptions.h"
#include "ui/resources/DevicePageIds.h"

CDevicePage::CDevicePage(ISheetApply& sheet, bool& deviceChanged, ICoreDisplay* const& general)
    : CPropertyPage(IDD_DEVICE, str(kCaptionDevice)),
      sheet_(sheet),
      deviceChanged_(deviceChanged),
      general_(general),
      library_(HostProgramFolder()) {
  deviceChanged_ = false;
}

// A window whose procedure lives in the library must be gone before the library is unloaded.
CDevicePage::~CDevicePage() {
  if (chooser_ && IsWindow(chooser_)) DestroyWindow(chooser_);
}

void CDevicePage::OnDestroy() {
  HWND chooser = chooser_;
  chooser_ = nullptr;
  if (chooser) DestroyWindow(chooser);
}

bool CDevicePage::OnInit() {
  const HostContext& context = Context();
  opening_ = OpeningOf(context.device, context.profileName);
  chooser_ = library_.CreateChooser(context.device, HostRecordWord(context.hostRecord), context.profileName, hwnd());
  if (chooser_) AdoptChooser();
  SetFocus(hwnd());
  return false;
}

// The chooser becomes a bordered child of the page that fills it: the page is the part of the
// sheet a page can show, so nothing of the chooser is cut off. It takes part in the page's keyboard
// navigation (Tab reaches its controls).
void CDevicePage::AdoptChooser() {
  SetParent(chooser_, hwnd());
  LONG style = GetWindowLongA(chooser_, GWL_STYLE);
  style &= ~(WS_POPUP | WS_CAPTION | WS_SYSMENU);
  style |= WS_CHILD | WS_BORDER;
  SetWindowLongA(chooser_, GWL_STYLE, style);
  LONG extended = GetWindowLongA(chooser_, GWL_EXSTYLE);
  SetWindowLongA(chooser_, GWL_EXSTYLE, extended | WS_EX_TRANSPARENT | WS_EX_CONTROLPARENT);
  // While the page is being created it still has the caption of its template: take its outer size.
  RECT area = {};
  GetWindowRect(hwnd(), &area);
  SetWindowPos(chooser_, nullptr, 0, 0, area.right - area.left, area.bottom - area.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowWindow(chooser_, SW_SHOW);
}

bool CDevicePage::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT&) {
  if (message == WM_SIZE && chooser_) MoveWindow(chooser_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
  return false;
}

bool CDevicePage::OnSetActive() {
  SetModified(true);
  return true;
}

bool CDevicePage::OnKillActive() {
  if (!chooser_) return true;
  const DeviceRecord* chosen = library_.Selection();
  if (chosen && general_) general_->ShowCore(DeviceCpuType(chosen));
  return true;
}

bool CDevicePage::ApplyButtonFocused() const {
  HWND focus = GetFocus();
  return focus && focus == GetDlgItem(Sheet(), kApplyButtonId);
}

bool CDevicePage::OnApply() {
  if (chooser_ && !ApplyButtonFocused()) {
    const DeviceRecord* chosen = library_.Selection();
    if (IsOtherDevice(chosen, opening_)) {
      Interface().HostSetDevice(chosen);
      deviceChanged_ = true;
    }
  }
  sheet_.ApplyFromPage("CDevicePage");
  return true;
}
