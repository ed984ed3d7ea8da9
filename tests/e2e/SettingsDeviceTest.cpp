// qvhost settings with the device page: the device chosen in the device library's chooser is
// saved with the project on OK, and qvhost device shows it; Cancel keeps the project's device.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "Qvhost.h"
#include "ui/resources/GeneralPageIds.h"

namespace {

const std::string kTitle = ConfigurationSheetTitle();
const int kChooserList = 100;
const int kStm32f103 = 0;  // the device library's first device

class SettingsDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ws.WriteEmptyProject();
    ASSERT_EQ(ws.Run({"config", "add", "Debug"}).exitCode, 0);
    ASSERT_EQ(ws.Run({"device", "LPC2148", "--core", "ARM7TDMI-S"}).exitCode, 0);
  }

  // Opens the sheet, chooses the first device of the chooser, visits the general page and closes
  // with button; returns the general page's core after the visit.
  std::string ChooseAndClose(int button) {
    ws.Start({"settings"});
    HWND sheet = WaitProcessWindow(ws.ProcessId(), kTitle);
    if (!sheet) {
      ADD_FAILURE() << "no sheet; output: " << ws.PartialOutput();
      return "";
    }
    SendWithin(sheet, PSM_SETCURSEL, 0);
    HWND page = SheetPage(sheet);
    HWND chooser = page ? GetWindow(page, GW_CHILD) : nullptr;
    HWND list = chooser ? GetDlgItem(chooser, kChooserList) : nullptr;
    std::string core;
    if (!list) {
      ADD_FAILURE() << "the device page shows no chooser";
    } else {
      SendWithin(list, LB_SETCURSEL, kStm32f103);
      SendWithin(chooser, WM_COMMAND, MAKEWPARAM(kChooserList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
      SendWithin(sheet, PSM_SETCURSEL, 1);
      HWND general = SheetPage(sheet);
      core = general ? WindowTextOf(GetDlgItem(general, IDC_GEN_CORE)) : "";
    }
    result = ws.CloseSheet(sheet, button, "the sheet's button " + std::to_string(button));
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
