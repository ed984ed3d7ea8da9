// The debug launch settings entry.
#include "debug/DebugLaunch.h"
#include "plugin/Entries.h"

int OSTREVIN_CDECL EntryGetDebugSettings(DebugLaunchInfo* info) {
  return Guarded(0, [&] { return GetDebugSettings(info); });
}
