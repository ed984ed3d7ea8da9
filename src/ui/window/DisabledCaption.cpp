#include "ui/window/DisabledCaption.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Whether control draws with a visual style. Only a process that loaded the theme library can
// have themed controls; the plug-in does not link it for this one question.
bool Themed(HWND control) {
  HMODULE themes = GetModuleHandleA("uxtheme.dll");
  if (!themes) return false;
  using GetWindowThemeFn = HANDLE(WINAPI*)(HWND);
  auto getWindowTheme = reinterpret_cast<GetWindowThemeFn>(
      reinterpret_cast<void*>(GetProcAddress(themes, "GetWindowTheme")));
  return getWindowTheme && getWindowTheme(control) != nullptr;
}

bool DrawsCaptionAsText(LONG style) {
  if (style & (BS_BITMAP | BS_ICON)) return false;
  switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON: case BS_DEFPUSHBUTTON: case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE:
    case BS_AUTO3STATE: case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: case BS_GROUPBOX:
      return true;
    default:
      return false;
  }
}


}  // namespace

int InkedWidth(HDC like, HFONT font, const std::string& text, UINT flags, int width, int height) {
  HDC mono = CreateCompatibleDC(like);
  HBITMAP bitmap = CreateBitmap(width, height, 1, 1, nullptr);
  if (!mono || !bitmap) {
    if (bitmap) DeleteObject(bitmap);
    if (mono) DeleteDC(mono);
    return 0;
  }
  HGDIOBJ oldBitmap = SelectObject(mono, bitmap);
  HGDIOBJ oldFont = font ? SelectObject(mono, font) : nullptr;
  RECT all = {0, 0, width, height};
  FillRect(mono, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(mono, RGB(0, 0, 0));
  SetBkColor(mono, RGB(255, 255, 255));
  DrawTextA(mono, text.c_str(), -1, &all, flags);
  if (oldFont) SelectObject(mono, oldFont);
  SelectObject(mono, oldBitmap);
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[2];
  } info = {};
  info.header.biSize = sizeof info.header;
  info.header.biWidth = width;
  info.header.biHeight = -height;  // top row first
  info.header.biPlanes = 1;
  info.header.biBitCount = 1;
  const int stride = (width + 31) / 32 * 4;
  std::vector<unsigned char> bits(static_cast<size_t>(stride) * height);
  int rows = GetDIBits(mono, bitmap, 0, height, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(mono);
  // The last column is never inked: ink is what differs from it.
  auto pixel = [&](int x, int y) { return (bits[static_cast<size_t>(y) * stride + x / 8] >> (7 - x % 8)) & 1; };
  int inked = 0;
  for (int y = 0; y < rows; ++y)
    for (int x = width - 2; x >= inked; --x)
      if (pixel(x, y) != pixel(width - 1, y)) {
        inked = x + 1;
        break;
      }
  return inked;
}


void MakeRoomForDisabledCaption(HDC dc, HWND control) {
  if (!dc || !control || IsWindowEnabled(control)) return;
  char name[16] = "";
  GetClassNameA(control, name, sizeof name);
  LONG style = GetWindowLongA(control, GWL_STYLE);
  if (strcmp(name, "Button") != 0 || !DrawsCaptionAsText(style) || (style & BS_MULTILINE) || Themed(control)) return;
  int length = GetWindowTextLengthA(control);
  if (length <= 0) return;
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(control, &text[0], length + 1)));
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  const UINT flags = DT_SINGLELINE | DT_NOCLIP;
  RECT measured = {0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), -1, &measured, flags | DT_CALCRECT);
  int inked = InkedWidth(dc, font, text, flags, measured.right + 64, measured.bottom > 0 ? measured.bottom : 1);
  if (old) SelectObject(dc, old);
  if (inked > measured.right) SetTextCharacterExtra(dc, 1);
}
