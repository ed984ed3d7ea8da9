#include "ui/controls/ListToolBar.h"

#include <commctrl.h>

#include <string>

#include "ui/controls/ControlGeometry.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/window/Window.h"

namespace {
const char* const kToolTips[kToolButtonCount] = {"New", "Delete", "Move Up", "Move Down"};

Box StripBox(HWND strip) {
  RECT client;
  GetClientRect(strip, &client);
  return {client.left, client.top, client.right, client.bottom};
}

RECT ToRect(const Box& b) { return {b.left, b.top, b.right, b.bottom}; }
}  // namespace

CListToolBar::~CListToolBar() {
  Unhook();
  if (tips_ && IsWindow(tips_)) DestroyWindow(tips_);
  if (pictures_) DeleteObject(pictures_);
}

void CListToolBar::Attach(HWND strip, CListBoxEx* list) {
  hwnd_ = strip;
  list_ = list;
  HDC dc = GetDC(strip);
  pictures_ = CreateToolPictures(dc);
  ReleaseDC(strip, dc);
  Hook(hwnd_);

  tips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetAncestor(strip, GA_ROOT),
                          nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!tips_) return;
  Box box = StripBox(strip);
  for (int i = 0; i < kToolButtonCount; ++i) {
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = strip;
    tool.uId = static_cast<UINT_PTR>(i);
    tool.rect = ToRect(ToolButtonBox(box, i));
    tool.lpszText = const_cast<char*>(kToolTips[i]);
    SendMessageA(tips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void CListToolBar::Act(int button) {
  if (!list_) return;
  // A click on the strip leaves the editor open: the edit ends first, or the action would move or
  // remove rows under it and the edit would then write its text into another row. Delete drops
  // the edit (a row that New had just added goes with it and nothing else is deleted); the other
  // buttons accept it (Move Up and Move Down then move the edited row, unless it emptied away).
  bool editedRowGone = list_->Editing() && list_->EndEdit(button == kToolDelete);
  switch (button) {
    case kToolNew:
      list_->BeginEdit(list_->ItemCount());
      break;
    case kToolDelete:
      if (!editedRowGone) list_->Remove(list_->Current());
      SetFocus(list_->hwnd());
      break;
    case kToolMoveUp:
      if (!editedRowGone) list_->MoveUp(list_->Current());
      break;
    case kToolMoveDown:
      if (!editedRowGone) list_->MoveDown(list_->Current());
      break;
  }
}

int CListToolBar::ButtonAt(LPARAM point) const {
  return ToolButtonAt(StripBox(hwnd_), static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point)));
}

void CListToolBar::SetHot(int button) {
  if (button == hot_) return;
  hot_ = button;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void CListToolBar::Paint(HDC dc) {
  Box box = StripBox(hwnd_);
  RECT all = ToRect(box);
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  std::string caption = CWindow(hwnd_).GetText();
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(hwnd_, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  RECT text = all;
  text.left += 4;
  text.right = ToolButtonBox(box, 0).left - 2;
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, oldFont);

  HDC pictures = CreateCompatibleDC(dc);
  HGDIOBJ oldPicture = pictures ? SelectObject(pictures, pictures_) : nullptr;
  for (int i = 0; i < kToolButtonCount; ++i) {
    RECT button = ToRect(ToolButtonBox(box, i));
    bool down = pressed_ == i && hot_ == i;
    if (down) DrawEdge(dc, &button, BDR_SUNKENOUTER, BF_RECT);
    else if (hot_ == i || pressed_ == i) DrawEdge(dc, &button, BDR_RAISEDINNER, BF_RECT);
    int shift = down ? 1 : 0;
    if (pictures && pictures_) {
      // The picture is inset by 2 so that the edge stays visible.
      BitBlt(dc, button.left + 2 + shift, button.top + 2 + shift, kToolButtonSize - 4, kToolButtonSize - 4, pictures,
             i * kToolButtonSize + 2, 2, SRCCOPY);
    }
  }
  if (pictures) {
    SelectObject(pictures, oldPicture);
    DeleteDC(pictures);
  }
}

bool CListToolBar::OnHookedMessage(HWND window, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_NCHITTEST:
      result = HTCLIENT;  // a static is transparent to the mouse otherwise
      return true;
    case WM_ERASEBKGND:
      result = 1;
      return true;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      Paint(dc);
      EndPaint(window, &paint);
      return true;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      int button = ButtonAt(lParam);
      if (button < 0) return false;
      pressed_ = button;
      hot_ = button;
      SetCapture(window);
      InvalidateRect(window, nullptr, TRUE);
      return true;
    }
    case WM_MOUSEMOVE: {
      SetHot(ButtonAt(lParam));
      TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, window, 0};
      TrackMouseEvent(&track);
      return true;
    }
    case WM_MOUSELEAVE:
      if (pressed_ < 0) SetHot(-1);
      return true;
    case WM_LBUTTONUP: {
      int pressed = pressed_;
      if (pressed < 0) return false;
      pressed_ = -1;
      if (GetCapture() == window) ReleaseCapture();
      int button = ButtonAt(lParam);
      hot_ = button;
      InvalidateRect(window, nullptr, TRUE);
      if (button == pressed) Act(button);
      return true;
    }
    case WM_CAPTURECHANGED:
      if (pressed_ >= 0) {
        pressed_ = -1;
        InvalidateRect(window, nullptr, TRUE);
      }
      return false;
  }
  return false;
}
