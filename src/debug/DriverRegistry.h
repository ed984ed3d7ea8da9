// The user's debug driver libraries, kept in the current user's registry under the host's ARM
// debugger key: one list key per interface kind (RDIs, JDIs, AGDIs), one string value per library,
// named by a decimal number unique within its key, holding the library's full path.
#pragma once
#include <string>
#include <vector>

#include "win32/RegistryKey.h"

// The interface kind of a driver library; kNoDriver for a library that is none.
enum DriverType { kDriverRdi = 0, kDriverJdi = 1, kDriverAgdi = 2, kNoDriver = -1 };

// "RDI", "JDI", "AGDI" for the three kinds; null for any other value.
const char* DriverTypeName(int type);
// The export that marks each kind: "WinRDI_GetRDIProcVec", "GetJDI", "AG_Init"; null otherwise.
const char* DriverEntryName(int type);

// Key paths under HKEY_CURRENT_USER.
extern const char* const kDebuggerKeyPath;  // ...\Debuggers\ArmDebugger
extern const char* const kDriverKeyPath;    // ...\ArmDebugger\TargetDlls
// The list key of a kind (…\TargetDlls\RDIs, JDIs, AGDIs); "" for any other value.
std::string DriverListKeyPath(int type);

// A registered library.
struct DriverEntry {
  std::string path;  // the value's data: the library's full path
  int type = 0;      // DriverType: the list key it was found in
  int number = 0;    // the value's name read as a decimal number ("abc" reads as 0)
};

typedef void (*DriverValueCallback)(const DriverEntry& entry, void* context);

class DriverRegistry {
 public:
  // Opens or creates the debugger key and the driver key; when either can be neither opened nor
  // created, shows "Not found key in the Registry Table!" and carries on.
  DriverRegistry();

  // Appends one entry per value of the three list keys: all RDI entries, then AGDI, then JDI, each
  // in the registry's value order. Opens the list keys anew, creating a missing one (which then
  // contributes nothing); the handles are kept for QueryDrvDll and RemoveDriver.
  void EnumerateDrivers(std::vector<DriverEntry>* out);
  // Registers entry.path in the list of entry.type under the smallest non-negative number that no
  // value of that list reads as. Registering a path twice gives it two numbers. Nothing happens for
  // another type, or before the first EnumerateDrivers.
  void QueryDrvDll(const DriverEntry& entry);
  // Deletes the value named by entry.number ("%d") when a value of that list reads as that number
  // and holds exactly entry.path (byte by byte). Nothing happens otherwise.
  void RemoveDriver(const DriverEntry& entry);

  // Calls callback for each value of the open list key (at keyPath) that can be read: number from
  // the name (leading blanks, an optional sign, digits), path = the data up to its first zero byte,
  // type as given. A value whose data is longer than 260 characters is skipped.
  static void ForEachDriverValue(const CRegistryKey& key, const std::string& keyPath, int type,
                                 DriverValueCallback callback, void* context);

 private:
  CRegistryKey debugger_, drivers_;
  CRegistryKey lists_[3];  // indexed by DriverType; closed until the first EnumerateDrivers
};

// The process-wide registry object, constructed when the library is loaded.
DriverRegistry& Drivers();

// The kind of the library at path, told by its exports in the order AG_Init (AGDI),
// WinRDI_GetRDIProcVec (RDI), GetJDI (JDI); kNoDriver when none is exported, the library does not
// load, or path is empty or null (then nothing is loaded). The library is freed before returning and
// none of its functions is called.
int GetDebugDriverType(const char* path);
