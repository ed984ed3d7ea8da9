// The process-wide objects of the debug subsystem, constructed when the library is loaded: the
// descriptor handed to the host and the driver registry. Kept in one file so that whatever uses
// the descriptor also brings the registry's construction at load.
#include "debug/DebugLaunch.h"
#include "debug/DriverRegistry.h"

static DebugTargetDescriptor g_descriptor;
static DriverRegistry g_drivers;

DebugTargetDescriptor& DebugDescriptor() { return g_descriptor; }
DriverRegistry& Drivers() { return g_drivers; }
