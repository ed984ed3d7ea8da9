// The binary interface between the host IDE and the plug-in: the 24-slot interface table, the host
// context, the device record and the debug records. Every function is cdecl with 32-bit arguments.
#pragma once
#include <cstddef>
#include <cstdint>

#include "project/XmlElement.h"

#define OSTREVIN_CDECL __attribute__((cdecl))

typedef void* HostWindow;  // HWND, kept opaque here so logic folders need no <windows.h>

struct DeviceRecord {
  uint32_t value;                  // 0
  const char* name;                // 4
  uint32_t reserved8;              // 8
  const char* const* properties;   // 12: null-terminated; the "CPU" entry holds CPUTYPE(core)
  uint32_t reserved16, reserved20; // 16, 20
  const char* toolchain;           // 24
};

struct HostContext {
  HostWindow mainWindow;        // 0: owner of message boxes, target of host messages
  const char* simFolder;        // 1: simulator libraries' folder, ending in a separator
  const char* projectPath;      // 2: full path of the open project file
  uint32_t unused3, unused4;    // 3, 4
  double* targetClock;          // 5: receives the debug settings' target clock
  const DeviceRecord* device;   // 6
  const void* hostRecord;       // 7: word at byte 264 goes to the device chooser
  const char* profileName;      // 8: toolchain profile in the host's preferences
};

struct MemoryRegion {
  int32_t kind;
  uint32_t start;
  uint32_t size;
  char file[260];
  int32_t download;
};

struct DebugTargetDescriptor {
  void (OSTREVIN_CDECL *SetDrvPath)(const char*);
  void (OSTREVIN_CDECL *SetAppPath)(const char*);
  void (OSTREVIN_CDECL *SetSrvOpt)(const char*);
  char initScript[260];
  int32_t constant4;
  char driverName[255];
  char serverOptions[4096];
  uint8_t padding;
  int32_t hwDownload;
  MemoryRegion memory[32];
};

struct DebugLaunchInfo {
  int32_t useSimulator, notWritten, simLoadDebugInfo, simRunToMain, hwLoadDebugInfo, hwRunToMain;
  char driverPath[2048];
  char imagePath[260];
  DebugTargetDescriptor* descriptor;
};

struct PluginInterface {
  int  (OSTREVIN_CDECL *Initialize)(HostContext*);
  void (OSTREVIN_CDECL *ElementAdded)(CXmlElement*);
  void (OSTREVIN_CDECL *SetActiveConfiguration)(CXmlElement* root, const char* name);
  int  (OSTREVIN_CDECL *EditSettings)(CXmlElement*);
  const char* (OSTREVIN_CDECL *ImportProject)(CXmlElement* root, const char* path);
  int  (OSTREVIN_CDECL *BuildProject)(int rebuild);
  int  (OSTREVIN_CDECL *CompileFile)(CXmlElement* file);
  void (OSTREVIN_CDECL *StopBuild)(void);
  void (OSTREVIN_CDECL *CleanProject)(void);
  void (OSTREVIN_CDECL *ProjectChanged)(int code, uintptr_t argument);
  int  (OSTREVIN_CDECL *GetDebugSettings)(DebugLaunchInfo*);
  void (OSTREVIN_CDECL *ReservedEntry)(void);
  void* HostReservedA;
  void (OSTREVIN_CDECL *HostUpdateElement)(CXmlElement* element, CXmlElement* copy);
  CXmlElement* (OSTREVIN_CDECL *HostAddElement)(CXmlElement* parent, const char* tag, const char* name);
  void (OSTREVIN_CDECL *HostRemoveElement)(CXmlElement* parent, CXmlElement* child);
  int  (OSTREVIN_CDECL *HostRunTool)(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode);
  void (OSTREVIN_CDECL *HostWriteOutput)(const char* text, int flag);
  void (OSTREVIN_CDECL *HostBuildStarting)(void);
  void* HostReservedB;
  int  (OSTREVIN_CDECL *EnumFileDependencies)(const char* source, char* buffer, int size, int restart);
  int  (OSTREVIN_CDECL *EnumIncludePaths)(char* buffer, int size, int restart);
  int  (OSTREVIN_CDECL *EnumExtraItems)(char* buffer);
  void (OSTREVIN_CDECL *HostSetDevice)(const DeviceRecord*);
};

typedef PluginInterface* (OSTREVIN_CDECL *GetInterfaceFunc)(void);

// ProjectChanged event codes.
enum { PC_ELEMENT_REMOVING = 1, PC_ACTIVE_CONFIGURATION = 2, PC_CONFIGURATION_RENAMED = 3 };

static_assert(sizeof(void*) == 4, "the interface is 32-bit");
static_assert(sizeof(HostContext) == 36, "HostContext is nine fields");
static_assert(offsetof(HostContext, targetClock) == 20 && offsetof(HostContext, profileName) == 32, "HostContext");
static_assert(offsetof(DeviceRecord, name) == 4 && offsetof(DeviceRecord, properties) == 12 &&
              offsetof(DeviceRecord, toolchain) == 24, "DeviceRecord");
static_assert(sizeof(PluginInterface) == 96, "24 slots");
static_assert(offsetof(PluginInterface, ReservedEntry) == 0x2c, "slot 0x2c");
static_assert(offsetof(PluginInterface, HostUpdateElement) == 0x34, "slot 0x34");
static_assert(offsetof(PluginInterface, HostRunTool) == 0x40, "slot 0x40");
static_assert(offsetof(PluginInterface, HostBuildStarting) == 0x48, "slot 0x48");
static_assert(offsetof(PluginInterface, EnumFileDependencies) == 0x50, "slot 0x50");
static_assert(offsetof(PluginInterface, EnumExtraItems) == 0x58, "slot 0x58");
static_assert(offsetof(PluginInterface, HostSetDevice) == 0x5c, "slot 0x5c");
static_assert(sizeof(MemoryRegion) == 276, "MemoryRegion");
static_assert(offsetof(MemoryRegion, file) == 12 && offsetof(MemoryRegion, download) == 272, "MemoryRegion fields");
static_assert(offsetof(DebugLaunchInfo, driverPath) == 0x018, "driverPath");
static_assert(offsetof(DebugLaunchInfo, imagePath) == 0x818, "imagePath");
static_assert(offsetof(DebugLaunchInfo, descriptor) == 0x91C, "descriptor");
static_assert(offsetof(DebugTargetDescriptor, initScript) == 0x000C, "initScript");
static_assert(offsetof(DebugTargetDescriptor, constant4) == 0x0110, "constant4");
static_assert(offsetof(DebugTargetDescriptor, driverName) == 0x0114, "driverName");
static_assert(offsetof(DebugTargetDescriptor, serverOptions) == 0x0213, "serverOptions");
static_assert(offsetof(DebugTargetDescriptor, padding) == 0x1213, "padding");
static_assert(offsetof(DebugTargetDescriptor, hwDownload) == 0x1214, "hwDownload");
static_assert(offsetof(DebugTargetDescriptor, memory) == 0x1218, "memory");
static_assert(sizeof(DebugTargetDescriptor) == 13464, "DebugTargetDescriptor");
