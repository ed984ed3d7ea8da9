// The hardware panel's work without windows: the chosen driver, the driver list from the registry,
// and the inputs of the ConfigXDI call.
#include <gtest/gtest.h>

#include <string>

#include "project/Host.h"
#include "project/ProjectModel.h"
#include "support/DriverLists.h"
#include "toolchain/Paths.h"
#include "ui/pages/DebugHwLogic.h"

namespace {

const std::string kDrivers = std::string(OSTREVIN_STAGE_DIR) + "\\drivers\\";
const char* const kNotReady = "\t\tis not ready! ";

TEST(DebugHwLogic, AChosenRowIsTheDriverAndALibraryThatDoesNotLoadIsNotReady) {
  DebugHwLogic logic;
  const std::string jdi = kDrivers + "JdiDriver.dll";
  EXPECT_EQ(logic.ChooseRow(kDriverJdi, 3, jdi), "(JDI 3),(" + jdi + ")");
  EXPECT_EQ(logic.driverPath(), jdi);
  const std::string missing = kDrivers + "Missing.dll";
  EXPECT_EQ(logic.ChooseRow(kDriverAgdi, 0, missing), "(AGDI 0),(" + missing + ")");
  EXPECT_EQ(logic.driverPath(), missing + kNotReady);
  EXPECT_TRUE(DriverLibraryLoads(jdi));
  EXPECT_FALSE(DriverLibraryLoads(missing));
  EXPECT_FALSE(DriverLibraryLoads(""));
}

TEST(DebugHwLogic, XdiInputsComeFromTheHostTheProjectAndTheGeneralRecord) {
  DeviceRecord device = {};
  HostContext saved = Context();
  Context().mainWindow = reinterpret_cast<HostWindow>(0x1234);
  Context().device = &device;
  SetProjectFile("C:\\work\\demo.prj");
  Model().activeName = "Debug";
  GeneralRecord general;
  general.EndianMode = "BIG";
  XdiInputs in = DebugHwLogic::XdiInputsFor("C:\\drv\\JdiDriver.dll", "-speed 10", &general);
  EXPECT_EQ(in.driverPath, "C:\\drv\\JdiDriver.dll");
  EXPECT_EQ(in.options, "-speed 10");
  EXPECT_EQ(in.hostWindow, reinterpret_cast<HostWindow>(0x1234));
  EXPECT_EQ(in.device, &device);
  EXPECT_EQ(in.configFile, "C:\\work\\demoDebug.prj");
  EXPECT_EQ(in.bigEndian, 1);
  XdiInputs bare = DebugHwLogic::XdiInputsFor("d.dll", nullptr, nullptr);
  EXPECT_EQ(bare.options, "");
  EXPECT_EQ(bare.bigEndian, 0);
  Context() = saved;
}

// These share the user's driver lists in the registry and run alone (tests/ui/CMakeLists.txt).
TEST(DebugHwLogicRegistry, LoadReadsTheListOnceAndLaterRowsComeFromTheRegistryAfresh) {
  ClearDriverLists();
  const std::string jdi = kDrivers + "JdiDriver.dll", rdi = kDrivers + "RdiDriver.dll";
  WriteDriverList(kDriverJdi, {{"4", jdi}});

  DebugHwLogic logic;
  logic.Load("0,1,0,()", ("(JDI 4),(" + jdi + ")").c_str());
  EXPECT_EQ(logic.options().runToMain, 0);
  EXPECT_EQ(logic.options().download, 0);
  EXPECT_EQ(logic.driverPath(), jdi);
  EXPECT_FALSE(logic.AddDriver(kDrivers + "PlainLibrary.dll"));
  EXPECT_TRUE(logic.AddDriver(rdi));

  // The first rows are the list Load read: the library added since is not among them.
  DebugHwLogic::DriverRows rows = logic.ReadDriverRows();
  ASSERT_EQ(rows.entries.size(), 1u);
  EXPECT_EQ(rows.marked, 0);
  EXPECT_EQ(logic.driverPath(), jdi);
  rows = logic.ReadDriverRows();
  ASSERT_EQ(rows.entries.size(), 2u);
  EXPECT_EQ(rows.entries[0].path, rdi);  // RDI entries come first
  EXPECT_EQ(rows.entries[rows.marked].path, jdi);

  logic.RemoveDriver(rows.entries[rows.marked]);
  EXPECT_EQ(DriverListText(ReadDriverList(kDriverJdi)), "");
  ClearDriverLists();
}

}  // namespace
