// Not a test: scripts/screenshots runs it (it is disabled for ctest) to picture every tab of the
// settings sheet in modes 0, 2 and 5, and the list dialog, as the real windows show them. The tabs
// are taken from the sheet at run time, so a page added later shows without a change here.
// OSTREVIN_SCREENSHOTS names the folder for the pictures (24-bit .bmp, converted by the script);
// captions.txt there lists each picture with its tab caption.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SheetFixture.h"
#include "ui/resources/CCppPageIds.h"
#include "ui/sheet/SheetLogic.h"

namespace {

std::string OutputFolder() {
  char folder[MAX_PATH] = "";
  DWORD n = GetEnvironmentVariableA("OSTREVIN_SCREENSHOTS", folder, sizeof folder);
  std::string f(folder, n < sizeof folder ? n : 0);
  if (!f.empty() && f.back() != '\\') f += '\\';
  return f;
}

// Copies the window as it is on the screen into a .bmp file.
bool Capture(HWND window, const std::string& path) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_FRAME);
  Sleep(300);
  RECT r;
  if (!GetWindowRect(window, &r)) return false;
  int width = r.right - r.left, height = r.bottom - r.top;
  if (width <= 0 || height <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as a .bmp file stores it
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bool ok = false;
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    ok = BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY) != 0;
    GdiFlush();
    SelectObject(memory, old);
    DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + imageSize;
    FILE* out = ok ? fopen(path.c_str(), "wb") : nullptr;
    ok = out && fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
         fwrite(bits, imageSize, 1, out) == 1;
    if (out) fclose(out);
    DeleteObject(bitmap);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

class Screenshots : public SheetTest {
 protected:
  void Record(const std::string& name, const std::string& caption) {
    captions += name + "\t" + caption + "\r\n";
  }

  // Every tab of the sheet titled title (only the tab onlyTab when it is not -1), as <prefix>-tab<N>.bmp.
  void Shoot(CXmlElement* element, const std::string& title, const std::string& prefix, bool listDialog,
             int onlyTab = -1) {
    std::string folder = OutputFolder();
    int result = Edit(element, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(title);
      SetForegroundWindow(sheet);
      std::vector<std::string> tabs = d.TabCaptions(sheet);
      for (size_t i = 0; i < tabs.size(); ++i) {
        if (onlyTab >= 0 && static_cast<int>(i) != onlyTab) continue;
        d.SelectTab(sheet, static_cast<int>(i));
        std::string name = prefix + "-tab" + std::to_string(i);
        d.Expect(Capture(sheet, folder + name + ".bmp"), "capture of " + name);
        Record(name, title + " / " + tabs[i]);
        // The list dialog opens from the include path's button of the configuration's C/C++ page.
        HWND browse = GetDlgItem(d.CurrentPage(sheet), IDC_CCPP_DIR_BROWSE);
        if (listDialog && tabs[i] == "C\\C++" && browse) {
          PostMessageA(browse, BM_CLICK, 0, 0);
          HWND list = nullptr;
          d.WaitUntil([&] { return (list = UiDriver::OtherDialogOf(sheet)) != nullptr; }, "the list dialog");
          SetForegroundWindow(list);
          d.Expect(Capture(list, folder + "listdialog.bmp"), "capture of the list dialog");
          Record("listdialog", d.Text(list));
          PostMessageA(list, WM_COMMAND, IDCANCEL, 0);
          d.WaitUntil([&] { return !IsWindow(list) || !IsWindowVisible(list); }, "the list dialog to close");
        }
      }
      d.PressButton(sheet, kSheetCancel);
      d.WaitGone(sheet);
    });
    EXPECT_EQ(result, 0) << host.output;
  }

  std::string captions;
};

TEST_F(Screenshots, DISABLED_EveryTabOfTheSheetAndTheListDialog) {
  std::string folder = OutputFolder();
  ASSERT_FALSE(folder.empty()) << "OSTREVIN_SCREENSHOTS names no folder";
  CXmlElement* cparam = config->FirstChild("IAR_CParam");
  ASSERT_NE(cparam, nullptr);
  cparam->SetAttribute("Dir", "$PROJ_DIR$\\inc;$PROJ_DIR$\\drivers\\inc;$TOOLKIT_DIR$\\INC");
  cparam->SetAttribute("Define", "STM32F10X_HD USE_STDPERIPH_DRIVER");
  CXmlElement* group = host.AddGroup(host.Files(), "drivers");
  CXmlElement* file = AddFile(group, "src\\main.c");

  // The debug page with a memory map and a registered driver; its hardware panel pictured apart.
  CXmlElement* debug = config->FirstChild("IAR_Debug");
  ASSERT_NE(debug, nullptr);
  debug->SetAttribute("SfMem", "(0,0x00000000,0x00080000,c:\\Data.bin,1)(1,0x20000000,0x00008000,c:\\Data.bin,0)");
  debug->SetAttribute("sfSIM", "1,1,(.\\init.ini),()");
  const char* const jdiList = "Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger\\TargetDlls\\JDIs";
  const std::string driver = std::string(OSTREVIN_STAGE_DIR) + "\\drivers\\JdiDriver.dll";
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, jdiList, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
      ERROR_SUCCESS) {
    RegSetValueExA(key, "0", 0, REG_SZ, reinterpret_cast<const BYTE*>(driver.c_str()),
                   static_cast<DWORD>(driver.size() + 1));
    RegCloseKey(key);
  }

  std::string configurationTitle = SheetTitle(kModeConfiguration, "Debug");
  Shoot(host.root, configurationTitle, "mode0", true);
  debug->SetAttribute("DbgType", "1");
  Shoot(host.root, configurationTitle, "mode0-hardware", false, 8);
  if (key) RegDeleteKeyA(HKEY_CURRENT_USER, jdiList);
  Shoot(file, SheetTitle(kModeCFile, "Debug", EditedName(file)), "mode2", false);
  Shoot(group, SheetTitle(kModeGroup, "Debug", EditedName(group)), "mode5", false);

  FILE* out = fopen((folder + "captions.txt").c_str(), "wb");
  ASSERT_NE(out, nullptr);
  fwrite(captions.data(), 1, captions.size(), out);
  fclose(out);
}

}  // namespace
