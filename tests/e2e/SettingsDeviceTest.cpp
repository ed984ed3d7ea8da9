// qvhost settings with the device page: the device chosen in the device library's chooser is
// saved with the project on OK, and qvhost device shows it; Cancel keeps the project's device.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "Qvhost.h"
#include "ui/resources/GeneralPage.h"

namespace {

const DWORD kTimeoutMs = 30000;
const std::string kTitle = ConfigurationSheetTitle();
const int kChooserList = 100;
const int kStm32f103 = 0;  // the device library's first device

struct Search {
  DWORD pid;
  HWND found;
};

BOOL CALLBACK MatchSheet(HWND w, LPARAM l) {
  Search* s = reinterpret_cast<Search*>(l);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char text[256] = "";
  GetWindowTextA(w, text, sizeof text);
  if (pid != s->pid || !IsWindowVisible(w) || std::string(text) != kTitle) return TRUE;
  s->found = w;
  return FALSE;
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

std::string TextOf(HWND window) {
  char text[256] = "";
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, kTimeoutMs,
                      nullptr);
  return text;
}

class SettingsDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ws.Write("p.qvproj",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuorvaneHostProject version=\"1\">\n"
             "  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>\n</QuorvaneHostProject>\n");
    ASSERT_EQ(ws.Run({"config", "add", "Debug"}).exitCode, 0);
    ASSERT_EQ(ws.Run({"device", "LPC2148", "--core", "ARM7TDMI-S"}).exitCode, 0);
  }

  // Opens the sheet, chooses the first device of the chooser, visits the general page and closes
  // with button; returns the general page's core after the visit.
  std::string ChooseAndClose(int button) {
    ws.Start({"settings"});
    Search s = {ws.ProcessId(), nullptr};
    for (DWORD start = GetTickCount(); !s.found && GetTickCount() - start < kTimeoutMs; Sleep(50))
      EnumWindows(MatchSheet, reinterpret_cast<LPARAM>(&s));
    if (!s.found) {
      ADD_FAILURE() << "no sheet; output: " << ws.PartialOutput();
      return "";
    }
    HWND sheet = s.found;
    SendTo(sheet, PSM_SETCURSEL, 0);
    HWND page = reinterpret_cast<HWND>(SendTo(sheet, PSM_GETCURRENTPAGEHWND));
    HWND chooser = page ? GetWindow(page, GW_CHILD) : nullptr;
    HWND list = chooser ? GetDlgItem(chooser, kChooserList) : nullptr;
    std::string core;
    if (!list) {
      ADD_FAILURE() << "the device page shows no chooser";
    } else {
      SendTo(list, LB_SETCURSEL, kStm32f103);
      SendTo(chooser, WM_COMMAND, MAKEWPARAM(kChooserList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
      SendTo(sheet, PSM_SETCURSEL, 1);
      HWND general = reinterpret_cast<HWND>(SendTo(sheet, PSM_GETCURRENTPAGEHWND));
      core = general ? TextOf(GetDlgItem(general, IDC_GEN_CORE)) : "";
    }
    PostMessageA(sheet, PSM_PRESSBUTTON, button, 0);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ws.ProcessId());
    bool ended = false;
    for (DWORD start = GetTickCount(); process && !ended && GetTickCount() - start < kTimeoutMs;) {
      PostMessageA(sheet, WM_NULL, 0, 0);  // the modal loop leaves when its GetMessage returns
      ended = WaitForSingleObject(process, 100) == WAIT_OBJECT_0;
    }
    if (process) CloseHandle(process);
    if (!ended) {
      ADD_FAILURE() << "qvhost did not end after the sheet's button " << button;
      ws.Kill();
    }
    result = ws.Wait();
    return core;
  }

  Workspace ws;
  QvhostResult result;
};

TEST_F(SettingsDeviceTest, ChosenDeviceIsSavedAndShown) {
  EXPECT_EQ(ChooseAndClose(PSBTN_OK), "Cortex-M3");
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("changed the settings of configuration Debug"), std::string::npos) << result.out;
  QvhostResult shown = ws.Run({"device"});
  EXPECT_EQ(shown.out,
            "device: STM32F103RB\n  VENDOR=ST\n  CPU=CPUTYPE(Cortex-M3) CLOCK(72000000)\n  FLASH=0x08000000,0x20000\n");
  // Both tools' settings count as changed for the new core.
  std::string saved = ws.Read("p.qvproj");
  EXPECT_NE(saved.find("cModify=\"1\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("asModify=\"1\""), std::string::npos) << saved;
}

TEST_F(SettingsDeviceTest, CancelKeepsTheProjectsDevice) {
  std::string before = ws.Read("p.qvproj");
  ChooseAndClose(PSBTN_CANCEL);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(ws.Run({"device"}).out, "device: LPC2148\n  CPU=CPUTYPE(ARM7TDMI-S)\n");
  EXPECT_EQ(ws.Read("p.qvproj"), before);
}

}  // namespace
