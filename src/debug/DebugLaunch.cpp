#include "debug/DebugLaunch.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "debug/MemoryMap.h"
#include "debug/ParenEscape.h"
#include "project/Guarded.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "settings/Sections.h"
#include "win32/AnsiChars.h"

void FillDebugDescriptorFunctions() {
  DebugTargetDescriptor& d = DebugDescriptor();
  d.SetDrvPath = SetDrvPath;
  d.SetAppPath = SetAppPath;
  d.SetSrvOpt = SetSrvOpt;
  d.constant4 = 4;
}

void CopyToField(char* field, size_t size, const char* text) {
  if (!field || size == 0) return;
  size_t length = text ? AnsiPrefixLength(text, size - 1) : 0;
  if (length) memcpy(field, text, length);
  field[length] = 0;
}

namespace {

// Scratch texts for scanf-style reads: each is as large as the value read, so no conversion can
// write past it, whatever the value's length or shape.
struct Scratch {
  explicit Scratch(const char* value) : a(strlen(value) + 1, 0), b(strlen(value) + 1, 0) {}
  std::vector<char> a, b;
};

// The text of a group after its opening parenthesis (the first character), unescaped.
std::string GroupPath(const char* group) {
  return UnescapedParens(group[0] ? std::string(group + 1) : std::string());
}

// "<number>,<at least one character>": the image is what follows the comma, plus ".out".
bool ImageFromOutName(const char* outName, std::string* image) {
  if (!outName) return false;
  const char* p = outName;
  if (*p == '-' || *p == '+') ++p;
  if (*p < '0' || *p > '9') return false;
  while (*p >= '0' && *p <= '9') ++p;
  if (*p != ',' || p[1] == 0) return false;
  *image = std::string(p + 1) + ".out";
  return true;
}

CXmlElement* ActiveDebugSection() {
  CXmlElement* configuration = Model().ActiveConfiguration();
  return configuration ? configuration->FirstChild(kSecDebug) : nullptr;
}

}  // namespace

int GetDebugSettings(DebugLaunchInfo* info) {
  if (!info) return 0;
  CXmlElement* configuration = Model().ActiveConfiguration();
  if (!configuration) return 0;
  CXmlElement* debug = configuration->FirstChild(kSecDebug);
  if (!debug) return 0;
  DebugTargetDescriptor& d = DebugDescriptor();

  double clock = 0.0;
  configuration->AttributeDouble("CLK", &clock);
  if (Context().targetClock) *Context().targetClock = clock;

  memset(d.memory, 0, sizeof d.memory);
  if (const char* sfMem = debug->Attribute("SfMem")) ReadMemoryMap(sfMem, d.memory, kMaxMemoryRegions);
  info->descriptor = &d;

  int dbgType = 0;
  debug->AttributeInt("DbgType", &dbgType);
  info->useSimulator = dbgType == 0 ? 1 : 0;

  const char* sfSim = debug->Attribute("sfSIM");
  if (!sfSim) return 0;
  {
    Scratch s(sfSim);
    int runToMain = 0, loadDebugInfo = 0;
    if (sscanf(sfSim, "%d,%d,%[^)]),%*[^)])", &runToMain, &loadDebugInfo, s.a.data()) < 3) return 0;
    info->simLoadDebugInfo = loadDebugInfo;
    info->simRunToMain = runToMain;
    if (info->useSimulator == 1) CopyToField(d.initScript, sizeof d.initScript, GroupPath(s.a.data()).c_str());
  }

  const char* hwSim = debug->Attribute("hwSIM");
  if (!hwSim) return 0;
  {
    Scratch s(hwSim);
    int runToMain = 0, loadDebugInfo = 0, download = 0;
    if (sscanf(hwSim, "%d,%d,%d,%[^)])", &runToMain, &loadDebugInfo, &download, s.a.data()) < 4) return 0;
    info->hwRunToMain = runToMain;
    info->hwLoadDebugInfo = loadDebugInfo;
    d.hwDownload = download;
    if (info->useSimulator == 0) CopyToField(d.initScript, sizeof d.initScript, GroupPath(s.a.data()).c_str());
  }

  const char* drv = debug->Attribute("Drv");
  if (!drv) return 0;
  {
    Scratch s(drv);
    if (sscanf(drv, "%[^)]),%[^)])", s.a.data(), s.b.data()) < 2) return 0;
    // The library path field is wider than any path: only a path's 259 characters are written.
    const size_t kPathField = 260;
    static_assert(sizeof info->driverPath >= kPathField, "driverPath holds a path");
    CopyToField(info->driverPath, kPathField, GroupPath(s.b.data()).c_str());
    CopyToField(d.driverName, sizeof d.driverName, s.a.data()[0] ? s.a.data() + 1 : "");
  }

  CXmlElement* output = configuration->FirstChild(kSecOutput);
  if (!output) return 0;
  std::string image;
  if (!ImageFromOutName(output->Attribute("OutName"), &image)) {
    const ProjectModel& model = Model();
    image = ".\\" + model.activeName + "\\" + model.projectName + ".out";
  }
  CopyToField(info->imagePath, sizeof info->imagePath, image.c_str());

  if (const char* srvOpt = debug->Attribute("SrvOpt"))
    CopyToField(d.serverOptions, sizeof d.serverOptions, srvOpt);
  return 1;
}

// The callbacks are called by the host directly: nothing may be thrown back into it.
static void ReplaceDriverPath(const char* path) {
  UpdateAttributes(ActiveDebugSection(), [&](CXmlElement& copy) {
    const char* drv = copy.Attribute("Drv");
    if (!drv) return false;
    Scratch s(drv);
    if (sscanf(drv, "%[^)]),%*[^)])", s.a.data()) < 1) return false;
    std::string value = "(" + std::string(s.a.data() + 1) + "),(" + EscapedParens(path) + ")";
    copy.SetAttribute("Drv", value.c_str());
    return true;
  });
}

static void SetDebugAttribute(const char* name, const char* text) {
  if (CXmlElement* debug = ActiveDebugSection()) CommitAttribute(debug, name, text);
}

void OSTREVIN_CDECL SetDrvPath(const char* path) {
  if (!path) return;
  GuardedVoid([&] { ReplaceDriverPath(path); });
}

void OSTREVIN_CDECL SetAppPath(const char* text) {
  if (!text) return;
  GuardedVoid([&] { SetDebugAttribute("AppPath", text); });
}

void OSTREVIN_CDECL SetSrvOpt(const char* text) {
  if (!text) return;
  GuardedVoid([&] { SetDebugAttribute("SrvOpt", text); });
}
