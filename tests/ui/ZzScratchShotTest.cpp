#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <cstdio>
#include <string>
#include "SheetFixture.h"
#include "ui/sheet/SheetLogic.h"
namespace {
void SaveBmp(HWND w, const std::string& path) {
  RECT r; GetWindowRect(w, &r);
  int cx = r.right - r.left, cy = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, cx, cy);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, cx, cy, screen, r.left, r.top, SRCCOPY);
  BITMAPINFOHEADER bi = {}; bi.biSize = sizeof bi; bi.biWidth = cx; bi.biHeight = cy; bi.biPlanes = 1; bi.biBitCount = 24;
  int stride = ((cx * 3 + 3) & ~3);
  std::string bits(stride * cy, 0);
  GetDIBits(mem, bmp, 0, cy, &bits[0], reinterpret_cast<BITMAPINFO*>(&bi), DIB_RGB_COLORS);
  BITMAPFILEHEADER fh = {}; fh.bfType = 0x4D42; fh.bfOffBits = sizeof fh + sizeof bi; fh.bfSize = fh.bfOffBits + bits.size();
  FILE* f = fopen(path.c_str(), "wb"); fwrite(&fh, sizeof fh, 1, f); fwrite(&bi, sizeof bi, 1, f); fwrite(bits.data(), bits.size(), 1, f); fclose(f);
  SelectObject(mem, old); DeleteObject(bmp); DeleteDC(mem); ReleaseDC(nullptr, screen);
}
TEST_F(SheetTest, ZzScratchShot) {
  CXmlElement* debug = config->FirstChild("IAR_Debug");
  debug->SetAttribute("SfMem", "(0,0x00000000,0x00080000,c:\\Data.bin,1)(1,0x20000000,0x00008000,c:\\Data.bin,0)");
  debug->SetAttribute("sfSIM", "1,1,(.\\init.ini),()");
  std::string path = std::string(OSTREVIN_STAGE_DIR) + "\\drivers\\JdiDriver.dll";
  HKEY key; RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger\\TargetDlls\\JDIs", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  RegSetValueExA(key, "0", 0, REG_SZ, (const BYTE*)path.c_str(), path.size() + 1); RegCloseKey(key);
  Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(SheetTitle(kModeConfiguration, "Debug"));
    d.SelectTab(sheet, 8); Sleep(500);
    SaveBmp(sheet, "Z:\\tmp\\pdebug-shots\\sim.bmp");
    d.Click(d.NeedId(d.CurrentPage(sheet), 1025)); Sleep(500);
    SaveBmp(sheet, "Z:\\tmp\\pdebug-shots\\hw.bmp");
    d.PressButton(sheet, IDCANCEL); d.WaitGone(sheet);
  });
  RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger\\TargetDlls\\JDIs");
}
}
