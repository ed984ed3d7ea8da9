// The device library and simulator library stand-ins, loaded from the stage as the plug-in loads them.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "cmdline/Device.h"
#include "debug/XdiConfigBlock.h"

namespace {

typedef int(OSTREVIN_CDECL* GetInterfaceFn)(void** table);
typedef HWND(OSTREVIN_CDECL* CreateChooserFn)(uint32_t, const char*, uint32_t, const char*, HWND);
typedef const DeviceRecord*(OSTREVIN_CDECL* SelectionFn)();

struct Library {
  explicit Library(const std::string& path) : module(LoadLibraryA(path.c_str())) {}
  ~Library() {
    if (module) FreeLibrary(module);
  }
  HMODULE module;
};

const std::string kStage = OSTREVIN_STAGE_DIR;

// The simulator's options dialog: a visible window whose title ends in " options".
BOOL CALLBACK FindOptionsDialog(HWND w, LPARAM found) {
  char title[100] = "";
  GetWindowTextA(w, title, sizeof title);
  if (std::strstr(title, " options") && IsWindowVisible(w)) {
    *reinterpret_cast<HWND*>(found) = w;
    return FALSE;
  }
  return TRUE;
}

TEST(DeviceLibrary, ChooserStartsAtTheCurrentDeviceAndReportsTheChosenOne) {
  Library vantrel(kStage + "\\Vantrel.dll");
  ASSERT_NE(vantrel.module, nullptr);
  auto getInterface = reinterpret_cast<GetInterfaceFn>(reinterpret_cast<void*>(GetProcAddress(vantrel.module, "GetInterface")));
  ASSERT_NE(getInterface, nullptr);
  void* table[7] = {};
  ASSERT_EQ(getInterface(table), 1);
  auto create = reinterpret_cast<CreateChooserFn>(table[5]);
  auto selection = reinterpret_cast<SelectionFn>(table[6]);

  HWND chooser = create(0x2001, "LPC2148", 0, "IAR ARM", nullptr);
  ASSERT_NE(chooser, nullptr);
  const DeviceRecord* current = selection();
  ASSERT_NE(current, nullptr);
  EXPECT_STREQ(current->name, "LPC2148");
  EXPECT_EQ(DeviceCpuType(current), "ARM7TDMI-S");
  EXPECT_STREQ(current->toolchain, "IAR ARM");

  // Choosing in the list, as a user does: the selection follows.
  HWND list = GetDlgItem(chooser, 100);
  ASSERT_NE(list, nullptr);
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  SendMessageA(chooser, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  const DeviceRecord* chosen = selection();
  ASSERT_NE(chosen, nullptr);
  EXPECT_TRUE(IsCortexM3Device(chosen));
  DestroyWindow(chooser);
}

TEST(DeviceLibrary, UnknownDeviceStartsWithNoSelection) {
  Library vantrel(kStage + "\\Vantrel.dll");
  auto getInterface = reinterpret_cast<GetInterfaceFn>(reinterpret_cast<void*>(GetProcAddress(vantrel.module, "GetInterface")));
  void* table[7] = {};
  getInterface(table);
  HWND chooser = reinterpret_cast<CreateChooserFn>(table[5])(0xdead, "NoSuchChip", 0, "", nullptr);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(reinterpret_cast<SelectionFn>(table[6])(), nullptr);
  DestroyWindow(chooser);
}

TEST(SimulatorLibrary, OkWritesTheEditedOptionsBackAndCancelKeepsThem) {
  for (const char* name : {"SArm.dll", "SarmCM3.dll"}) {
    for (bool ok : {true, false}) {
      Library sim(kStage + "\\sim\\" + name);
      ASSERT_NE(sim.module, nullptr) << name;
      auto config = reinterpret_cast<ConfigXdiFunction>(reinterpret_cast<void*>(GetProcAddress(sim.module, "ConfigXDI")));
      ASSERT_NE(config, nullptr);
      XdiConfigBlock block = {};
      std::strcpy(block.driverPath, "C:\\drivers\\jlink.dll");
      std::strcpy(block.driverOptions, "--speed 1000");
      block.configFile = "C:\\p\\demoDebug.prj";

      std::thread driver([ok] {
        HWND dialog = nullptr;
        for (int i = 0; i < 200 && !dialog; ++i) {
          Sleep(50);
          EnumWindows(FindOptionsDialog, reinterpret_cast<LPARAM>(&dialog));
        }
        if (!dialog) return;
        SendMessageA(GetDlgItem(dialog, 1001), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("--speed 4000"));
        PostMessageA(dialog, WM_COMMAND, ok ? IDOK : IDCANCEL, 0);
      });
      config(0, 0, &block);
      driver.join();
      EXPECT_STREQ(block.driverOptions, ok ? "--speed 4000" : "--speed 1000") << name;
    }
  }
}

TEST(SimulatorLibrary, CarelessFillLeavesNoTerminator) {
  SetEnvironmentVariableA("OSTREVIN_SARM_FILL", "1");
  Library sim(kStage + "\\sim\\SArm.dll");
  auto config = reinterpret_cast<ConfigXdiFunction>(reinterpret_cast<void*>(GetProcAddress(sim.module, "ConfigXDI")));
  XdiConfigBlock block = {};
  config(0, 1, &block);
  SetEnvironmentVariableA("OSTREVIN_SARM_FILL", nullptr);
  EXPECT_EQ(block.driverOptions[kXdiDriverOptionsSize - 1], 'x');
  EXPECT_EQ(block.hostWindow, nullptr);
}

}  // namespace
