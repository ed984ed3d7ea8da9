// What the debug page's hardware panel does apart from its windows: its options, the chosen
// driver, the driver list read from the registry, the libraries it loads to check a driver and to
// configure one, and the inputs of that call. No window code; the panel shows what this decides.
#pragma once
#include <string>
#include <vector>

#include "debug/DebugValues.h"
#include "debug/DriverRegistry.h"
#include "settings/Sections.h"
#include "ui/pages/DebugLogic.h"

// Whether the library at path loads (without the system's error boxes); false for "".
bool DriverLibraryLoads(const std::string& path);

class DebugHwLogic {
 public:
  // Reads the section's HwSim and Drv (either may be null). With HwSim: its options, the driver
  // list from the registry, and, when the list holds a driver and Drv names one, the chosen driver
  // (a path that does not exist is dropped).
  void Load(const char* hwSim, const char* drv);

  // The rows of the driver list: the list Load read, the first time after Load, else the
  // registry's afresh. With rows, the chosen driver becomes ChooseDriver's, its path marked with
  // kNotReadySuffix when the library does not load; marked is the row to mark. With no rows the
  // choice stays as it is.
  struct DriverRows {
    std::vector<DriverEntry> entries;
    int marked = -1;
  };
  DriverRows ReadDriverRows();

  // A row chosen (its type, number and path): it becomes the chosen driver. Returns the Drv value.
  std::string ChooseRow(int type, int number, const std::string& path);

  // Registers the library at path in the list of its kind; false (nothing registered) when it is no
  // debug driver.
  bool AddDriver(const std::string& path);
  void RemoveDriver(const DriverEntry& entry);

  // The inputs of ConfigXDI for the driver at driverPath: the current SrvOpt (null: none), the
  // host's window and device, the project's per-configuration file for the active configuration,
  // and the endianness of general (null: little).
  static XdiInputs XdiInputsFor(const std::string& driverPath, const char* srvOpt, const GeneralRecord* general);
  // Loads the simulator library of in.device from the simulator folder and runs its
  // ConfigXDI for a driver of type in mode; false (srvOpt untouched) when the library does not load.
  static bool RunConfigXdi(int type, int mode, const XdiInputs& in, std::string* srvOpt);

  HwOptions& options() { return options_; }
  // The chosen driver's path as shown ("" for none, kNotReadySuffix after one that does not load).
  const std::string& driverPath() const { return driverPath_; }

 private:
  HwOptions options_;
  std::string driverPath_;
  int driverType_ = 0;
  int driverNumber_ = -1;
  std::vector<DriverEntry> loaded_;
  bool haveLoaded_ = false;
};
