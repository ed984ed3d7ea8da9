// deps, includes, debug-info: what the plug-in reports, printed as it is.
#include <cstdio>
#include <cstring>
#include <memory>

#include "Commands.h"
#include "Console.h"
#include "ProjectRun.h"
#include "ProjectTree.h"

namespace {

// A fixed text field of a record: at most size bytes, whether or not a terminator comes.
std::string Field(const char* data, size_t size) { return std::string(data, strnlen(data, size)); }

// Lines the values up at column 22: "  hwDownload" has 12 characters and gets 10 spaces. A longer
// label would be followed by its value directly.
void Show(const char* name, const std::string& value) {
  std::string line = std::string("  ") + name;
  if (line.size() < 22) line.append(22 - line.size(), ' ');
  PrintLine(line + value);
}

void ShowInt(const char* name, long long value) { Show(name, std::to_string(value)); }

std::string Hex(unsigned value) {
  char text[16];
  snprintf(text, sizeof text, "0x%08X", value);
  return text;
}

// Prints the record without using it: the three function pointers are only tested for null, and
// the text fields go through Field because they may fill their arrays without a terminator.
void ShowDescriptor(const DebugTargetDescriptor& d) {
  PrintLine("DebugTargetDescriptor:");
  Show("SetDrvPath", d.SetDrvPath ? "set" : "null");
  Show("SetAppPath", d.SetAppPath ? "set" : "null");
  Show("SetSrvOpt", d.SetSrvOpt ? "set" : "null");
  Show("initScript", Field(d.initScript, sizeof d.initScript));
  ShowInt("constant4", d.constant4);
  Show("driverName", Field(d.driverName, sizeof d.driverName));
  Show("serverOptions", Field(d.serverOptions, sizeof d.serverOptions));
  ShowInt("hwDownload", d.hwDownload);
  // The table ends at the first all-zero entry.
  int regions = 0;
  // The whole entry is compared, so a ROM region at address 0, whose kind and start are both 0,
  // still counts when its size is not. The limit of 32 stops the scan when the table is full and
  // has no empty entry.
  static const MemoryRegion kEmpty = {};
  while (regions < 32 && memcmp(&d.memory[regions], &kEmpty, sizeof kEmpty) != 0) ++regions;
  ShowInt("memory regions", regions);
  for (int i = 0; i < regions; ++i) {
    const MemoryRegion& r = d.memory[i];
    char line[64];
    // Only the short fixed part goes through the 64-byte buffer; the numbers and the file name are
    // joined as strings, so a long name is not cut.
    snprintf(line, sizeof line, "    %2d: %s start ", i, r.kind == 0 ? "ROM" : r.kind == 1 ? "RAM" : "kind?");
    PrintLine(line + Hex(r.start) + " size " + Hex(r.size) + " file " + Field(r.file, sizeof r.file) +
              " download " + std::to_string(r.download));
  }
}

}  // namespace

// Prints the plug-in's dependency list for one source, in the order it is reported. An empty list
// adds a reason to the output but is no failure: the exit code remains kExitDone.
int RunDeps(const Arguments& args) {
  CXmlElement* file = nullptr;
  int code = OpenProjectFileRun(args, &file, ProjectAccess::kRead);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  std::vector<std::string> headers = Enumerate(SourcePath(s.ProjectDirectory(), file).c_str());
  for (const std::string& h : headers) PrintLine(h);
  if (headers.empty()) PrintReason(std::string("no headers are recorded for ") + file->Attribute("RelativePath"));
  return FinishProjectRun(kExitDone);
}

int RunIncludes(const Arguments& args) {
  int code = OpenProjectRun(args, ProjectAccess::kRead);
  // The reason is printed and nothing is left open at this point, so FinishProjectRun is not
  // called.
  if (code != kExitDone) return code;
  for (const std::string& dir : Enumerate(nullptr)) PrintLine(dir.empty() ? "(not found)" : dir);
  return FinishProjectRun(kExitDone);
}

// Asks the plug-in for the debug settings once and prints the record field by field. An incomplete
// answer is printed as well, so the user can see which part is there before the reason for the
// failure.
int RunDebugInfo(const Arguments& args) {
  int code = OpenProjectRun(args, ProjectAccess::kRead);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  // The parentheses value-initialise the record, so fields the plug-in does not fill are not
  // printed from uninitialised memory.
  std::unique_ptr<DebugLaunchInfo> info(new DebugLaunchInfo());
  // Copied before the call because GetDebugSettings may overwrite this very field; the comparison
  // below needs the old value.
  double clockBefore = s.document.host.targetClock;
  int complete = s.plugin->GetDebugSettings(info.get());
  // The plug-in writes the configuration's clock into the host's double (HostContext field 5).
  if (s.document.host.targetClock != clockBefore) s.changed = true;
  PrintLine("Debug settings of configuration " + s.ActiveName() + ": GetDebugSettings returned " +
            std::to_string(complete) + (complete ? " (complete)" : " (incomplete)"));
  char clock[40];
  // Printed with the digits that HostElement uses for the file, so both show the same number.
  snprintf(clock, sizeof clock, "%.17g", s.document.host.targetClock);
  PrintLine("HostContext:");
  Show("targetClock", clock);
  PrintLine("DebugLaunchInfo:");
  ShowInt("useSimulator", info->useSimulator);
  ShowInt("notWritten", info->notWritten);
  ShowInt("simLoadDebugInfo", info->simLoadDebugInfo);
  ShowInt("simRunToMain", info->simRunToMain);
  ShowInt("hwLoadDebugInfo", info->hwLoadDebugInfo);
  ShowInt("hwRunToMain", info->hwRunToMain);
  Show("driverPath", Field(info->driverPath, sizeof info->driverPath));
  Show("imagePath", Field(info->imagePath, sizeof info->imagePath));
  Show("descriptor", info->descriptor ? "set" : "null");
  // The pointer may be null, and ShowDescriptor takes a reference, so the test has to come first.
  if (info->descriptor) ShowDescriptor(*info->descriptor);
  // Changes the exit code but does not leave early: FinishProjectRun must still save a changed
  // clock and close the session.
  if (!complete) code = Refuse(kExitFailed, "the debug settings of " + s.ActiveName() + " are incomplete");
  return FinishProjectRun(code);
}
