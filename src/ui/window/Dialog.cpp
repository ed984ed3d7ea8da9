#include "ui/window/Dialog.h"

#include "ui/window/CatchAll.h"
#include "ui/window/DisabledCaption.h"
#include "ui/window/UiModule.h"

namespace {

// Messages whose result is the procedure's return value rather than DWLP_MSGRESULT (WM_INITDIALOG
// too, which Dispatch answers itself).
bool ReturnsResultDirectly(UINT message) {
  switch (message) {
    case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC: case WM_COMPAREITEM:
    case WM_VKEYTOITEM: case WM_CHARTOITEM: case WM_QUERYDRAGICON:
      return true;
    default:
      return false;
  }
}

CDialog* Bound(HWND window) { return reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, GWLP_USERDATA)); }

}  // namespace

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal(HWND owner, int templateId) {
  return DialogBoxParamA(UiModule(), MAKEINTRESOURCEA(templateId), owner, DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

void CDialog::EndDialog(INT_PTR result) {
  if (hwnd_) ::EndDialog(hwnd_, result);
}

bool CDialog::OnInit() { return true; }
bool CDialog::OnCommand(int, int, HWND) { return false; }
bool CDialog::OnNotify(int, NMHDR*, LRESULT&) { return false; }
bool CDialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
void CDialog::OnDestroy() {}

bool CDialog::RouteNotify(int id, NMHDR* header, LRESULT& result) { return OnNotify(id, header, result); }
bool CDialog::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  return OnMessage(message, wParam, lParam, result);
}

void CDialog::Bind(HWND window, CDialog* self) {
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  if (self) self->hwnd_ = window;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) Bind(window, reinterpret_cast<CDialog*>(lParam));
  CDialog* self = Bound(window);
  if (!self) return FALSE;
  return CatchAll<INT_PTR>(FALSE, "unknown exception in a dialog procedure",
                           [&] { return self->Dispatch(message, wParam, lParam); });
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    case WM_INITDIALOG: {
      initialising_ = true;
      struct Reset {  // the guard drops even when OnInit throws
        bool& flag;
        ~Reset() { flag = false; }
      } reset{initialising_};
      return OnInit() ? TRUE : FALSE;
    }
    case WM_COMMAND:
      return OnCommand(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      if (!header || !RouteNotify(static_cast<int>(wParam), header, result)) return FALSE;
      SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
      return TRUE;
    }
    case WM_DESTROY: {
      HWND window = hwnd_;
      OnDestroy();
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      hwnd_ = nullptr;
      return FALSE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      MakeRoomForDisabledCaption(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
      if (!RouteMessage(message, wParam, lParam, result)) return FALSE;
      return static_cast<INT_PTR>(result);
    default:
      if (!RouteMessage(message, wParam, lParam, result)) return FALSE;
      if (ReturnsResultDirectly(message)) return static_cast<INT_PTR>(result);
      SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
      return TRUE;
  }
}
