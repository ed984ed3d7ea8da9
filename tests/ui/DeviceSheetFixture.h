// The sheet fixture with a device: the host's current device is LPC2148 (value 0x2001, core
// ARM7TDMI-S), one of the device library's list, with the profile the library's records carry, and
// a host record for the chooser. The device library lies beside the test program, as beside a host.
#pragma once
#include <windows.h>
#include <prsht.h>

#include <string>

#include "SheetFixture.h"
#include "ui/resources/GeneralPageIds.h"

// The device library's list box.
constexpr int kChooserList = 100;
// The device library's list, in its order.
enum ChooserDevice { kStm32f103, kLm3s6965, kLpc2148, kSam7s256, kStr912, kGenericArm };

class DeviceSheetTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    if (HasFatalFailure()) return;
    UseDevice(&device);
  }

  // Starts the plug-in again with this device as the host's current one.
  void UseDevice(const DeviceRecord* current) {
    host.context.device = current;
    host.context.hostRecord = hostRecord;
    ASSERT_EQ(host.plugin->Initialize(&host.context), 1);
    host.plugin->SetActiveConfiguration(host.root, "Debug");
  }

  int HostSetDeviceCalls() const { return static_cast<int>(host.CallsNamed("HostSetDevice").size()); }

  const char* const properties[3] = {"VENDOR=NXP", "CPU=CPUTYPE(ARM7TDMI-S) CLOCK(60000000)", nullptr};
  DeviceRecord device = {0x2001, "LPC2148", 0, properties, 0, 0, "IAR ARM"};
  unsigned char hostRecord[272] = {};
};

// The chooser's list box on the device page, or null.
inline HWND ChooserList(HWND devicePage) { return UiDriver::FindById(devicePage, kChooserList); }

// Chooses a device in the chooser as a click in its list does.
inline void ChooseDevice(UiDriver& d, HWND list, int index) {
  d.Send(list, LB_SETCURSEL, static_cast<WPARAM>(index));
  d.Send(GetParent(list), WM_COMMAND, MAKEWPARAM(kChooserList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// The keyboard focus on the sheet's Apply button, where a mouse click on it puts it.
inline void FocusApply(UiDriver& d, HWND sheet) {
  d.Send(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(sheet, kSheetApply)), TRUE);
}

// The general page (it is the start page, so its window exists from the start).
inline HWND GeneralPage(UiDriver& d, HWND sheet) {
  HWND page = reinterpret_cast<HWND>(d.Send(sheet, PSM_INDEXTOHWND, kGeneralTab));
  if (!page) d.Fail("no general page");
  return page;
}
