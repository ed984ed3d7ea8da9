// A dialog whose object is bound to its window: one static procedure keeps the object in the
// window's user data and dispatches to typed handlers. No exception ever leaves the procedure.
#pragma once
#include <windows.h>

#include "ui/window/Window.h"

class CDialog {
 public:
  CDialog() = default;
  virtual ~CDialog();
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Shows the template templateId of UiModule() modally; the EndDialog result, or -1 when the
  // dialog could not be created.
  INT_PTR DoModal(HWND owner, int templateId);

  HWND hwnd() const { return hwnd_; }
  CWindow Item(int id) const { return CWindow(hwnd_ ? GetDlgItem(hwnd_, id) : nullptr); }
  void EndDialog(INT_PTR result);

 protected:
  // WM_INITDIALOG; return true to let the system set the default focus.
  virtual bool OnInit();
  // WM_COMMAND: notification code, control id, control window; true when handled.
  virtual bool OnCommand(int code, int id, HWND control);
  // WM_NOTIFY; result is the message's result when handled (true).
  virtual bool OnNotify(int id, NMHDR* header, LRESULT& result);
  // Any other message, before the system's handling; true when handled, with its result.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // WM_DESTROY, while the window still exists.
  virtual void OnDestroy();

  // Set while OnInit runs: change notifications then come from the page filling itself.
  bool initialising_ = false;

  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  // Binds the object to a window being created (WM_INITDIALOG); used by derived procedures that
  // receive the object differently.
  static void Bind(HWND window, CDialog* self);

 private:
  friend class CPropertyPage;
  // Routes notifications and other messages; a property page intercepts its sheet's here.
  virtual bool RouteNotify(int id, NMHDR* header, LRESULT& result);
  virtual bool RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};
