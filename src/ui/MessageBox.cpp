#include "ui/MessageBox.h"

#include <algorithm>
#include <vector>

#include "ui/window/CatchAll.h"
#include "win32/Module.h"

namespace {

const MessageButtonRow kRows[7] = {
    {{{false, "", 0}, {true, "OK", IDOK}, {false, "", 0}}},
    {{{true, "OK", IDOK}, {false, "", 0}, {true, "CANCEL", IDCANCEL}}},
    {{{true, "ABORT", IDABORT}, {true, "RETRY", IDRETRY}, {true, "IGNORE", IDIGNORE}}},
    {{{true, "YES", IDYES}, {true, "NO", IDNO}, {true, "CANCEL", IDCANCEL}}},
    {{{true, "YES", IDYES}, {false, "", 0}, {true, "NO", IDNO}}},
    {{{true, "RETRY", IDRETRY}, {false, "", 0}, {true, "CANCEL", IDCANCEL}}},
    {{{true, "CANCEL", IDCANCEL}, {false, "TRY", IDTRYAGAIN}, {true, "CONTINUE", IDCONTINUE}}},
};

const int kButtonIds[3] = {kMsgLeftButtonId, kMsgMiddleButtonId, kMsgRightButtonId};

// A dialog template with no controls, in the dialog font; the children are created at init.
std::vector<WORD> EmptyTemplate() {
  std::vector<WORD> t(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
  DLGTEMPLATE* d = reinterpret_cast<DLGTEMPLATE*>(t.data());
  d->style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  d->cdit = 0;
  d->cx = 120;
  d->cy = 50;
  t.push_back(0);  // no menu
  t.push_back(0);  // the default dialog class
  t.push_back(0);  // empty title: the caption is set once the layout is done
  t.push_back(9);  // point size
  for (const char* f = "MS Shell Dlg"; *f; ++f) t.push_back(static_cast<WORD>(*f));
  t.push_back(0);
  return t;
}

struct TextSize {
  int width = 0, height = 0;
};

// Widest line and total height of text in the font of window. Lines end at a carriage return and
// line feed pair, or at a lone line feed (which the text control also breaks at).
TextSize MeasureText(HWND window, const std::string& text) {
  TextSize size;
  HDC dc = GetDC(window);
  if (!dc) return size;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  size_t start = 0;
  for (;;) {
    size_t end = text.find('\n', start);
    size_t lineEnd = end == std::string::npos ? text.size() : end;
    if (lineEnd > start && end != std::string::npos && text[lineEnd - 1] == '\r') --lineEnd;
    RECT r = {0, 0, 0, 0};
    if (lineEnd > start)
      DrawTextA(dc, text.data() + start, static_cast<int>(lineEnd - start), &r,
                DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
    size.width = std::max(size.width, static_cast<int>(r.right - r.left));
    size.height += metrics.tmHeight;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (old) SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size;
}

}  // namespace

const MessageButtonRow& MessageButtons(unsigned style) {
  unsigned buttons = style & 0x0F;
  return kRows[buttons < 7 ? buttons : 0];
}

LPCSTR MessageIconName(unsigned style) {
  switch (style & 0xF0) {
    case 0x10: return IDI_HAND;
    case 0x20: return IDI_QUESTION;
    case 0x40: return IDI_ASTERISK;
    default: return IDI_EXCLAMATION;
  }
}

CMyMessageBox::CMyMessageBox(HWND owner, const char* caption, const char* text, unsigned style)
    : owner_(owner), caption_(caption ? caption : ""), text_(text ? text : ""), style_(style),
      row_(MessageButtons(style)) {}

int CMyMessageBox::Show() {
  HMODULE module = static_cast<HMODULE>(OwnModuleHandle());
  // A stale owner would make the box fail; an unowned box still shows the message.
  HWND owner = owner_ && IsWindow(owner_) ? owner_ : nullptr;
  std::vector<WORD> dialogTemplate = EmptyTemplate();
  initialised_ = false;
  INT_PTR result = DialogBoxIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(dialogTemplate.data()),
                                           owner, DialogProc, reinterpret_cast<LPARAM>(this));
  if (!initialised_) return kNotShown;
  return static_cast<int>(result);
}

INT_PTR CALLBACK CMyMessageBox::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return CatchAll<INT_PTR>(FALSE, "exception in the message box", [&]() -> INT_PTR {
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      CMyMessageBox* self = reinterpret_cast<CMyMessageBox*>(lParam);
      self->OnInit(dialog);
      return FALSE;  // focus is set on the first button
    }
    CMyMessageBox* self = reinterpret_cast<CMyMessageBox*>(GetWindowLongPtrA(dialog, DWLP_USER));
    if (!self) return FALSE;
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) return self->OnCommand(LOWORD(wParam));
    return FALSE;
  });
}

void CMyMessageBox::OnInit(HWND dialog) {
  dialog_ = dialog;
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  WPARAM font = static_cast<WPARAM>(SendMessageA(dialog, WM_GETFONT, 0, 0));

  HWND icon = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_ICON, 0, 0, 0, 0, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMsgIconId)), instance, nullptr);
  SendMessageA(icon, WM_SETFONT, font, FALSE);
  SendMessageA(icon, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconA(nullptr, MessageIconName(style_))), 0);

  HWND text = CreateWindowExA(0, "STATIC", text_.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0,
                              0, 0, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMsgTextId)), instance,
                              nullptr);
  SendMessageA(text, WM_SETFONT, font, FALSE);

  HWND first = nullptr;
  for (int i = 0; i < 3; ++i) {
    const MessageButtonSlot& slot = row_.slot[i];
    DWORD style = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
    if (slot.shown) style |= WS_VISIBLE;
    if (slot.shown && !first) style |= BS_DEFPUSHBUTTON;
    HWND button = CreateWindowExA(0, "BUTTON", slot.shown ? slot.caption : "", style, 0, 0, 0, 0, dialog,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonIds[i])), instance,
                                  nullptr);
    SendMessageA(button, WM_SETFONT, font, FALSE);
    if (slot.shown && !first) first = button;
  }
  Layout(dialog);
  if (first) {
    SendMessageA(dialog, DM_SETDEFID, GetDlgCtrlID(first), 0);
    SetFocus(first);
  }
  SetWindowTextA(dialog, caption_.c_str());
  initialised_ = true;
}

void CMyMessageBox::Layout(HWND dialog) {
  typedef MessageBoxLayout L;
  HWND text = GetDlgItem(dialog, kMsgTextId);
  TextSize size = MeasureText(text, text_);
  int shown = 0;
  for (const MessageButtonSlot& slot : row_.slot) shown += slot.shown ? 1 : 0;
  int rowWidth = shown * L::kButtonPitch - (L::kButtonPitch - L::kButtonWidth);
  int bodyHeight = std::max(size.height, L::kIconSize);
  int width = std::max(rowWidth, size.width + L::kTextOffset) + L::kMarginLeft + L::kMarginRight;
  int height = bodyHeight + L::kMarginTop + L::kTextToButtons + L::kButtonHeight + L::kMarginBottom;

  MoveWindow(GetDlgItem(dialog, kMsgIconId), L::kMarginLeft, L::kMarginTop, L::kIconSize, L::kIconSize, FALSE);
  int textTop = L::kMarginTop + (size.height < L::kIconSize ? (L::kIconSize - size.height) / 2 : 0);
  MoveWindow(text, L::kMarginLeft + L::kTextOffset, textTop, size.width, size.height, FALSE);

  int buttonTop = L::kMarginTop + bodyHeight + L::kTextToButtons;
  int x = (width - rowWidth) / 2;
  for (int i = 0; i < 3; ++i) {
    HWND button = GetDlgItem(dialog, kButtonIds[i]);
    if (!row_.slot[i].shown) continue;
    MoveWindow(button, x, buttonTop, L::kButtonWidth, L::kButtonHeight, FALSE);
    x += L::kButtonPitch;
  }

  RECT frame = {0, 0, width, height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE);
}

bool CMyMessageBox::OnCommand(int id) {
  for (int i = 0; i < 3; ++i) {
    if (id != kButtonIds[i]) continue;
    if (!row_.slot[i].shown) return true;
    EndDialog(dialog_, row_.slot[i].result);
    return true;
  }
  if (id != IDCANCEL) return false;
  // Escape or the close box.
  int shown = 0, only = 0;
  for (const MessageButtonSlot& slot : row_.slot) {
    if (!slot.shown) continue;
    if (slot.result == IDCANCEL) {
      EndDialog(dialog_, IDCANCEL);
      return true;
    }
    ++shown;
    only = slot.result;
  }
  if (shown == 1) EndDialog(dialog_, only);
  return true;
}
