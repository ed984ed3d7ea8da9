// Room for the caption of a disabled button.
#pragma once
#include <windows.h>

#include <string>

// A disabled button (push button, check box, radio button, group box) draws its caption in black
// and white into a bitmap as wide as the caption measures in its paint DC, then embosses that
// bitmap. Wine renders those black-and-white glyphs a few pixels wider than the caption measures
// in fonts such as WenQuanYi or DejaVu, and the bitmap cuts off the last letters. Called with the
// DC of the control's WM_CTLCOLORSTATIC or WM_CTLCOLORBTN, before the control measures its
// caption: when the caption's black-and-white glyphs run past its measured width, it spaces the
// characters one pixel apart in that DC, so the measured width covers them; the bitmap the caption
// is drawn in has no spacing of its own, so the caption looks as before, whole. Captions that fit,
// enabled controls, themed ones (which draw their text straight into the DC) and other classes
// are left alone.
void MakeRoomForDisabledCaption(HDC dc, HWND control);

// One past the rightmost column that text inks when font draws it in black and white with flags,
// as a disabled button draws it, in a bitmap width by height compatible with like (wider than the
// text measures); 0 when no bitmap can be made.
int InkedWidth(HDC like, HFONT font, const std::string& text, UINT flags, int width, int height);
