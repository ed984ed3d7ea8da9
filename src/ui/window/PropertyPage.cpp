#include "ui/window/PropertyPage.h"

#include <utility>

#include "ui/window/DialogKeys.h"
#include "ui/window/UiModule.h"

CPropertyPage::CPropertyPage(int templateId, std::string caption)
    : templateId_(templateId), caption_(std::move(caption)) {}

PROPSHEETPAGEA CPropertyPage::Describe() {
  PROPSHEETPAGEA page = {};
  page.dwSize = sizeof(page);
  page.dwFlags = PSP_USETITLE;
  page.hInstance = UiModule();
  page.pszTemplate = MAKEINTRESOURCEA(templateId_);
  // Points into caption_ rather than holding a copy, so the caption must not change while the
  // description is in use.
  page.pszTitle = caption_.c_str();
  page.pfnDlgProc = PageProc;
  page.lParam = reinterpret_cast<LPARAM>(this);
  return page;
}

void CPropertyPage::SetModified(bool changed) {
  HWND sheet = Sheet();
  if (sheet) SendMessageA(sheet, changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(hwnd()), 0);
}

void CPropertyPage::StoreControls() {}
bool CPropertyPage::OnSetActive() { return true; }
bool CPropertyPage::OnKillActive() { return true; }
bool CPropertyPage::OnApply() { return true; }
void CPropertyPage::OnDefault() {}
void CPropertyPage::OnReset() {}

HWND CPropertyPage::Sheet() const { return hwnd() ? GetParent(hwnd()) : nullptr; }

// The sheet passes its copy of the page description at WM_INITDIALOG; the object is its lParam.
INT_PTR CALLBACK CPropertyPage::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const PROPSHEETPAGEA* page = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
    lParam = page ? page->lParam : 0;
    INT_PTR result = DialogProc(window, message, wParam, lParam);
    LetTabLeave(window);  // Tab leaves the page's multi-line edits for the sheet's next control
    return result;
  }
  return DialogProc(window, message, wParam, lParam);
}

bool CPropertyPage::RouteNotify(int id, NMHDR* header, LRESULT& result) {
  // A control inside the page has another hwndFrom, so its notifications go to OnNotify even if a
  // code happens to match.
  if (header->hwndFrom == Sheet()) {
    switch (header->code) {
      case PSN_SETACTIVE:
        result = OnSetActive() ? 0 : -1;
        return true;
      case PSN_KILLACTIVE:
        // The sense is inverted: TRUE tells the sheet to keep the page active, so a handler's
        // false becomes TRUE.
        result = OnKillActive() ? FALSE : TRUE;
        return true;
      case PSN_APPLY:
        result = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
        return true;
      case PSN_RESET:
        OnReset();
        result = 0;
        return true;
      default:
        break;
    }
  }
  return OnNotify(id, header, result);
}

bool CPropertyPage::RouteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == kDefaultMessage) {
    OnDefault();
    result = 0;
    return true;
  }
  return OnMessage(message, wParam, lParam, result);
}
