// The host's device library, "Vantrel.dll" in the host program's folder, as the device page uses
// it: loaded with the page, its chooser table filled by its export "GetInterface", and the two
// calls of that table the page makes. The library is freed with the object.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "project/HostInterface.h"
#include "win32/Module.h"

// The folder of the running program's executable file, without a trailing "\"; "" when the name
// cannot be obtained.
std::string HostProgramFolder();

class CDeviceLibrary {
 public:
  // Loads folder\Vantrel.dll and has its "GetInterface" fill the chooser table. Nothing is loaded
  // for an empty folder.
  explicit CDeviceLibrary(const std::string& folder);
  CDeviceLibrary(const CDeviceLibrary&) = delete;
  CDeviceLibrary& operator=(const CDeviceLibrary&) = delete;

  // The library loaded and its table holds both calls.
  bool ready() const { return createChooser_ && selection_; }

  // Slot 5: a chooser window for the current device (value and name from current, "" and 0 without
  // one), owned by owner; null when the library is not ready or made no window.
  HWND CreateChooser(const DeviceRecord* current, uint32_t hostWord, const char* profile, HWND owner) const;
  // Slot 6: the record of the device chosen now, or null.
  const DeviceRecord* Selection() const;

 private:
  typedef HWND(OSTREVIN_CDECL* CreateChooserCall)(uint32_t value, const char* name, uint32_t hostWord,
                                                  const char* profile, HWND owner);
  typedef const DeviceRecord*(OSTREVIN_CDECL* SelectionCall)();

  CModule module_;
  CreateChooserCall createChooser_ = nullptr;
  SelectionCall selection_ = nullptr;
};
