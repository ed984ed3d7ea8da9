// The debug launch settings handed to the host: GetDebugSettings turns the active configuration's
// IAR_Debug section into the host's DebugLaunchInfo and the plug-in's one DebugTargetDescriptor,
// whose three callbacks write settings back into the project.
#pragma once
#include "project/HostInterface.h"

// The process-wide descriptor, at a fixed address for the life of the library.
DebugTargetDescriptor& DebugDescriptor();
// Sets the descriptor's three callbacks and the constant 4 (done once, by GetInterface).
void FillDebugDescriptorFunctions();

// Fills info and the descriptor from the active configuration. Returns 1 when every required value
// was found and parsed; 0 otherwise (null info, no active configuration, no IAR_Debug or IAR_Output,
// sfSIM, hwSIM or Drv absent or malformed). Fields written before a failing step stay written.
// Every text is cut to its field, terminator included; nothing is written past a field.
int GetDebugSettings(DebugLaunchInfo* info);

// Callbacks of the descriptor. A null text, or an active configuration without IAR_Debug, changes
// nothing. SetDrvPath keeps the driver kind and number of Drv and replaces its escaped library path
// (nothing happens when Drv is absent or has no first group); SetAppPath and SetSrvOpt set AppPath
// and SrvOpt.
void OSTREVIN_CDECL SetDrvPath(const char* path);
void OSTREVIN_CDECL SetAppPath(const char* text);
void OSTREVIN_CDECL SetSrvOpt(const char* text);

// Copies text into a field of size bytes, cut to at most size - 1 bytes of whole characters (a
// double-byte character is never split) and always terminated.
void CopyToField(char* field, size_t size, const char* text);
