#include "ui/pages/DebugHwLogic.h"

#include <windows.h>

#include <utility>

#include "project/Host.h"
#include "project/ProjectModel.h"
#include "toolchain/Paths.h"
#include "win32/FileSystem.h"
#include "win32/Module.h"

bool DriverLibraryLoads(const std::string& path) {
  if (path.empty()) return false;
  UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  CModule library;
  bool loaded = library.Load(path);
  SetErrorMode(mode);
  return loaded;
}

void DebugHwLogic::Load(const char* hwSim, const char* drv) {
  loaded_.clear();
  haveLoaded_ = false;
  if (!hwSim) return;
  ParseHwSim(hwSim, &options_);
  Drivers().EnumerateDrivers(&loaded_);
  haveLoaded_ = true;
  DriverChoice choice;
  if (!loaded_.empty() && drv && ParseDrv(drv, &choice)) {
    driverPath_ = choice.path;
    driverType_ = choice.type;
    driverNumber_ = choice.number;
    if (!PathExists(driverPath_)) driverPath_.clear();
  }
}

DebugHwLogic::DriverRows DebugHwLogic::ReadDriverRows() {
  DriverRows rows;
  if (haveLoaded_) rows.entries = std::move(loaded_);
  else Drivers().EnumerateDrivers(&rows.entries);
  loaded_.clear();
  haveLoaded_ = false;
  if (rows.entries.empty()) return rows;
  DriverListChoice choice = ChooseDriver(rows.entries, driverType_, driverNumber_);
  rows.marked = choice.marked;
  driverPath_ = choice.path;
  driverType_ = choice.type;
  driverNumber_ = choice.number;
  if (!DriverLibraryLoads(driverPath_)) driverPath_ += kNotReadySuffix;
  return rows;
}

std::string DebugHwLogic::ChooseRow(int type, int number, const std::string& path) {
  driverType_ = type;
  driverNumber_ = number;
  driverPath_ = DriverLibraryLoads(path) ? path : path + kNotReadySuffix;
  return DrvText(type, number, path);
}

bool DebugHwLogic::AddDriver(const std::string& path) {
  int type = GetDebugDriverType(path.c_str());
  if (type == kNoDriver) return false;
  DriverEntry entry;
  entry.path = path;
  entry.type = type;
  Drivers().QueryDrvDll(entry);
  return true;
}

void DebugHwLogic::RemoveDriver(const DriverEntry& entry) { Drivers().RemoveDriver(entry); }

XdiInputs DebugHwLogic::XdiInputsFor(const std::string& driverPath, const char* srvOpt,
                                     const GeneralRecord* general) {
  XdiInputs in;
  in.driverPath = driverPath;
  in.options = srvOpt ? srvOpt : "";
  in.hostWindow = Context().mainWindow;
  in.device = Context().device;
  in.configFile = PerConfigurationFile(ProjectPath(), Model().activeName);
  in.bigEndian = general ? BigEndianFlag(general->EndianMode) : 0;
  return in;
}

bool DebugHwLogic::RunConfigXdi(int type, int mode, const XdiInputs& in, std::string* srvOpt) {
  CModule simulator;
  if (!simulator.Load(SimulatorLibraryPath(SimulatorFolder(), in.device))) return false;
  *srvOpt = RunXdi(simulator.Symbol("ConfigXDI"), type, mode, in);
  return true;
}
