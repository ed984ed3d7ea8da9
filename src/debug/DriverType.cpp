#include "debug/DriverRegistry.h"
#include "win32/Module.h"

int GetDebugDriverType(const char* path) {
  if (!path || !*path) return kNoDriver;
  CModule library;
  if (!library.Load(path)) return kNoDriver;
  // A library exporting several of the names is the first kind that matches.
  static const int kProbeOrder[3] = {kDriverAgdi, kDriverRdi, kDriverJdi};
  for (int type : kProbeOrder)
    if (library.Symbol(DriverEntryName(type))) return type;
  return kNoDriver;
}
