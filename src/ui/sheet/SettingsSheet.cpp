#include "ui/sheet/SettingsSheet.h"

#include <commctrl.h>

#include <cstring>

#include "project/Language.h"
#include "toolchain/Captions.h"
#include "ui/ButtonCaptions.h"
#include "ui/pages/FileCfgPage.h"
#include "ui/resources/ResourceIds.h"
#include "ui/sheet/SheetKeys.h"
#include "ui/sheet/SheetPages.h"
#include "ui/window/CatchAll.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/UiModule.h"

namespace {

const int kDefaultButtonGap = 80;  // from the Default button's right edge to OK's left edge

// The sheet being opened on this thread (the start callback has no parameter of its own) and the
// sheet whose Escape key is swallowed.
thread_local COstrevinDlg* t_starting = nullptr;
// The sheet whose pages are being created on this thread (a page's callback has only its page).
thread_local COstrevinDlg* t_shown = nullptr;
thread_local HWND t_escapeSheet = nullptr;

// Whether the module holds the dialog template. The page templates carry DS_NOFAILCREATE: a control
// that cannot be created is left out and the page works without it, since a page that failed to be
// created would end the whole sheet.
bool HasTemplate(int templateId) {
  return FindResourceA(UiModule(), MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(5)) != nullptr;  // RT_DIALOG
}

// The combo box around window whose list is open (it takes Escape to close the list), or null.
HWND DroppedCombo(HWND window) {
  for (HWND w = window; w; w = GetParent(w)) {
    char name[16] = "";
    GetClassNameA(w, name, sizeof name);
    if (strcmp(name, "ComboBox") == 0) return SendMessageA(w, CB_GETDROPPEDSTATE, 0, 0) ? w : nullptr;
  }
  return nullptr;
}

}  // namespace

COstrevinDlg::COstrevinDlg(SheetMode mode, CXmlElement* element, std::string title)
    : session_(mode, element), title_(std::move(title)) {
  const SheetLayout& layout = LayoutOf(mode);
  commitPage_ = layout.commitPage;
  startPage_ = layout.startPage;
  for (const PageSlot& slot : layout.pages) {
    pages_.push_back(MakePage(*this, slot.kind, TabCaption(slot)));
    kinds_.push_back(slot.kind);
  }
}

bool COstrevinDlg::Show(HWND owner) {
  if (pages_.empty()) return false;
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  std::vector<PROPSHEETPAGEA> described;
  for (auto& page : pages_) {
    PROPSHEETPAGEA d = page->Describe();
    // A page whose template is missing still holds its tab; the other pages keep working.
    if (!HasTemplate(page->TemplateId())) d.pszTemplate = MAKEINTRESOURCEA(IDD_EMPTYPAGE);
    d.dwFlags |= PSP_USECALLBACK;
    d.pfnCallback = PageCallback;
    described.push_back(d);
  }
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK | PSH_NOCONTEXTHELP;
  header.hwndParent = owner;
  header.hInstance = UiModule();
  header.pszCaption = title_.c_str();
  header.nPages = static_cast<UINT>(described.size());
  header.nStartPage = static_cast<UINT>(startPage_);
  header.ppsp = described.data();
  header.pfnCallback = SheetCallback;

  okPressed_ = false;
  COstrevinDlg* outerStarting = t_starting;
  COstrevinDlg* outerShown = t_shown;
  HWND outerEscape = t_escapeSheet;
  t_starting = this;
  t_shown = this;
  HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, KeyHook, nullptr, GetCurrentThreadId());
  INT_PTR result = PropertySheetA(&header);
  if (hook) UnhookWindowsHookEx(hook);
  t_starting = outerStarting;
  t_shown = outerShown;
  t_escapeSheet = outerEscape;
  return result >= 0 && okPressed_;
}

int CALLBACK COstrevinDlg::SheetCallback(HWND sheet, UINT message, LPARAM) {
  if (message == PSCB_INITIALIZED && t_starting) {
    COstrevinDlg* self = t_starting;
    t_starting = nullptr;
    CatchAll(false, "exception at the sheet's start", [&] {
      self->OnSheetStart(sheet);
      return true;
    });
  }
  return 0;
}

// Just before a page's window is made: the session fills the section copies that page edits.
UINT CALLBACK COstrevinDlg::PageCallback(HWND, UINT message, PROPSHEETPAGEA* page) {
  if (message == PSPCB_CREATE && t_shown && page) {
    COstrevinDlg* self = t_shown;
    CatchAll(false, "exception before a page's creation", [&] {
      for (size_t i = 0; i < self->pages_.size(); ++i)
        if (reinterpret_cast<LPARAM>(self->pages_[i].get()) == page->lParam) self->session_.FillCopiesFor(self->kinds_[i]);
      return true;
    });
  }
  return 1;  // every page is created
}

void COstrevinDlg::OnSheetStart(HWND sheet) {
  t_escapeSheet = sheet;
  sheet_ = sheet;
  Hook(sheet);
  // Every page's access keys leave D, O, C and A to the sheet's buttons.
  SetDlgItemTextA(sheet, IDOK, WithAccessKey(str(kCaptionOk), 'O').c_str());
  SetDlgItemTextA(sheet, IDCANCEL, WithAccessKey(str(kCaptionCancel), 'C').c_str());
  SetDlgItemTextA(sheet, kApplyButtonId, str(kCaptionApply));
  CreateDefaultButton(sheet);
}

void COstrevinDlg::CreateDefaultButton(HWND sheet) {
  HWND ok = GetDlgItem(sheet, IDOK);
  if (!ok) return;
  RECT r;
  GetWindowRect(ok, &r);
  MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&r), 2);
  int width = r.right - r.left, height = r.bottom - r.top;
  int right = r.left - kDefaultButtonGap;
  std::string caption = WithAccessKey(Localized("默认值", "Default"), 'D');
  HWND button = CreateWindowExA(0, "BUTTON", caption.c_str(),
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, right - width, r.top, width,
                                height, sheet, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDefaultButtonId)),
                                UiModule(), nullptr);
  if (!button) return;
  SendMessageA(button, WM_SETFONT, SendMessageA(sheet, WM_GETFONT, 0, 0), FALSE);
  // In the tab order just before OK.
  HWND beforeOk = GetWindow(ok, GW_HWNDPREV);
  SetWindowPos(button, beforeOk ? beforeOk : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool COstrevinDlg::OnHookedMessage(HWND sheet, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kDefaultButtonId: {
        HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page) SendMessageA(page, kDefaultMessage, 0, 0);
        return true;
      }
      case IDOK:
        okPressed_ = true;
        break;
      case IDCANCEL:
        okPressed_ = false;
        break;
      default:
        break;
    }
  } else if (message == PSM_PRESSBUTTON) {
    // A button pressed by message closes the sheet without the button's WM_COMMAND.
    if (wParam == PSBTN_OK) okPressed_ = true;
    if (wParam == PSBTN_CANCEL) okPressed_ = false;
  } else if ((message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) || message == WM_CLOSE) {
    okPressed_ = false;
  }
  return false;
}

void COstrevinDlg::OnUnhooked() {
  if (t_escapeSheet == sheet_) t_escapeSheet = nullptr;
  sheet_ = nullptr;
}

namespace {

KeyState KeyStateNow(HWND focus) {
  KeyState state;
  state.ctrl = GetKeyState(VK_CONTROL) < 0;
  state.shift = GetKeyState(VK_SHIFT) < 0;
  state.alt = GetKeyState(VK_MENU) < 0;
  state.comboDropped = DroppedCombo(focus) != nullptr;
  return state;
}

bool FocusIsShown(HWND sheet) {
  HWND focus = GetFocus();
  return focus && (focus == sheet || IsChild(sheet, focus)) && IsWindowVisible(focus);
}

// Turns to the page the key names. A focus that was on the page left behind goes to the first
// control of the new page (the tab strip when it has none); on the tab strip or a sheet button it stays.
void TurnPage(HWND sheet, SheetKey key, HWND focus) {
  if (HWND combo = DroppedCombo(focus)) SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
  HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
  if (!tabs) return;
  int count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
  int current = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
  int next = TurnedPage(key, current, count);
  if (next == current) return;
  SendMessageA(sheet, PSM_SETCURSEL, static_cast<WPARAM>(next), 0);
  if (FocusIsShown(sheet)) return;
  HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  HWND first = page ? GetNextDlgTabItem(sheet, tabs, FALSE) : nullptr;
  if (!first || !IsChild(page, first)) first = tabs;
  SendMessageA(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

}  // namespace

// Keys of the sheet that come before its controls (SheetKeys.h): the page keys, Alt+F4 and Escape.
LRESULT CALLBACK COstrevinDlg::KeyHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE && t_escapeSheet) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    HWND sheet = t_escapeSheet;
    bool inSheet = msg->hwnd == sheet || IsChild(sheet, msg->hwnd);
    bool key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN || msg->message == WM_CHAR;
    if (inSheet && key) {
      CatchAll(0, "the sheet's key hook", [&] {
        SheetKey action = ClassifySheetKey(msg->message, msg->wParam, KeyStateNow(msg->hwnd));
        switch (action) {
          case SheetKey::kNextPage:
          case SheetKey::kPreviousPage:
            msg->message = WM_NULL;
            TurnPage(sheet, action, msg->hwnd);
            break;
          case SheetKey::kClose:
            msg->message = WM_NULL;
            PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
          case SheetKey::kSwallow:
            msg->message = WM_NULL;
            break;
          case SheetKey::kPass:
            break;
        }
        return 0;
      });
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void COstrevinDlg::ApplyFromPage(const char* pageClassName) {
  if (!pageClassName || strcmp(pageClassName, commitPage_) != 0) return;
  if (session_.mode() == kModeConfiguration) {
    StorePagesCommittedWithTheConfiguration();
    session_.CommitConfiguration();
  } else if (filePage_) {
    session_.CommitOverrides(filePage_->InclusionIsAsParent());
  }
}

// The user, list and debug pages come after the commit page in tab order, so their own apply
// handlers run too late for the commit: their values are taken now.
void COstrevinDlg::StorePagesCommittedWithTheConfiguration() {
  for (size_t i = 0; i < pages_.size(); ++i) {
    PageKind kind = kinds_[i];
    if ((kind == kPageUser || kind == kPageList || kind == kPageDebug) && pages_[i]->hwnd()) pages_[i]->StoreControls();
  }
}

ChangeResult COstrevinDlg::WhatChanged() const {
  ChangeFacts facts = session_.Facts();
  facts.inclusionChanged = filePage_ && filePage_->Changed();
  return ::WhatChanged(facts);
}
