#include "ui/controls/ControlGeometry.h"
#include "ui/controls/ListToolBar.h"

namespace {
void Polygon3(HDC dc, POINT a, POINT b, POINT c) {
  POINT points[] = {a, b, c};
  Polygon(dc, points, 3);
}

// A sheet with a folded corner and a plus (New).
void DrawNew(HDC dc, int x) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(64, 64, 64));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  POINT sheet[] = {{x + 4, 2}, {x + 12, 2}, {x + 16, 6}, {x + 16, 18}, {x + 4, 18}};
  Polygon(dc, sheet, 5);
  RECT v = {x + 9, 7, x + 11, 15}, h = {x + 6, 10, x + 14, 12};
  HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
  FillRect(dc, &v, green);
  FillRect(dc, &h, green);
  DeleteObject(green);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

// A red cross (Delete).
void DrawDelete(HDC dc, int x) {
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(192, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x + 5, 5, nullptr);
  LineTo(dc, x + 15, 15);
  MoveToEx(dc, x + 15, 5, nullptr);
  LineTo(dc, x + 5, 15);
  SelectObject(dc, old);
  DeleteObject(pen);
}

// A blue arrow pointing up or down (Move Up, Move Down).
void DrawArrow(HDC dc, int x, bool up) {
  HBRUSH blue = CreateSolidBrush(RGB(0, 64, 192));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 64, 192));
  HGDIOBJ oldBrush = SelectObject(dc, blue);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  if (up) {
    Polygon3(dc, {x + 10, 3}, {x + 17, 10}, {x + 3, 10});
    RECT stem = {x + 8, 10, x + 13, 17};
    FillRect(dc, &stem, blue);
  } else {
    Polygon3(dc, {x + 10, 17}, {x + 17, 10}, {x + 3, 10});
    RECT stem = {x + 8, 3, x + 13, 10};
    FillRect(dc, &stem, blue);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteObject(blue);
}
}  // namespace

HBITMAP CreateToolPictures(HDC reference) {
  const int size = kToolButtonSize;
  HDC dc = CreateCompatibleDC(reference);
  HBITMAP strip = CreateCompatibleBitmap(reference, size * kToolButtonCount, size);
  if (!dc || !strip) {
    if (dc) DeleteDC(dc);
    if (strip) DeleteObject(strip);
    return nullptr;
  }
  HGDIOBJ old = SelectObject(dc, strip);
  RECT all = {0, 0, size * kToolButtonCount, size};
  FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
  DrawNew(dc, kToolNew * size);
  DrawDelete(dc, kToolDelete * size);
  DrawArrow(dc, kToolMoveUp * size, true);
  DrawArrow(dc, kToolMoveDown * size, false);
  SelectObject(dc, old);
  DeleteDC(dc);
  return strip;
}
