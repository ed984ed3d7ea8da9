// CMyMessageBox: the plug-in's own modal message box. It is owned by a given window, carries the
// given caption, and lays itself out from the text: an icon at the top left, the text right of it and
// up to three buttons centred below.
#pragma once
#include <windows.h>

#include <string>

// Child window ids: the icon, the text, and the left, middle and right button slots.
enum {
  kMsgIconId = 2000,
  kMsgTextId = 2001,
  kMsgLeftButtonId = 2002,
  kMsgMiddleButtonId = 2003,
  kMsgRightButtonId = 2004
};

// Layout in pixels of the client area.
struct MessageBoxLayout {
  static const int kMarginTop = 20, kMarginLeft = 20, kMarginRight = 20, kMarginBottom = 15;
  static const int kIconSize = 32;
  static const int kTextOffset = 42;      // from the left margin to the text
  static const int kButtonWidth = 70, kButtonHeight = 20;
  static const int kButtonPitch = 80;     // left edge to left edge; 10 between two buttons
  static const int kTextToButtons = 10;
};

// One button slot: shown or not, its caption, the result its press returns.
struct MessageButtonSlot {
  bool shown;
  const char* caption;
  int result;
};
struct MessageButtonRow {
  MessageButtonSlot slot[3];  // left, middle, right
};

// The row for a style's low four bits (0..6); other values give the row of style 0.
const MessageButtonRow& MessageButtons(unsigned style);
// The system icon for bits 4-7: 16 stop, 32 question, 64 information, anything else exclamation.
LPCSTR MessageIconName(unsigned style);

class CMyMessageBox {
 public:
  // Result of Show when no window could be created.
  static const int kNotShown = -1;

  CMyMessageBox(HWND owner, const char* caption, const char* text, unsigned style);
  // Shows the box modally and returns the result of the pressed button. Closing the box without a
  // button (Escape, the close box) gives the CANCEL result when that button is shown, the only
  // button's result when one is shown, and is ignored otherwise. kNotShown when the box could not
  // be created at all.
  int Show();

 private:
  static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void OnInit(HWND dialog);
  bool OnCommand(int id);
  void Layout(HWND dialog);

  HWND owner_;
  std::string caption_, text_;
  unsigned style_;
  const MessageButtonRow& row_;
  HWND dialog_ = nullptr;
  bool initialised_ = false;
};

// The message sink the plug-in installs for ShowMessage: the box captioned "IAR for ARM Setting",
// owned by the host's main window; kMessageNotShown when it cannot be shown.
int ShowMessageBox(const char* text, unsigned style);

// The framework's message-box door: the same box and caption as ShowMessage; the help id is unused.
int FrameworkMessageBox(const char* text, unsigned style, unsigned helpId);
