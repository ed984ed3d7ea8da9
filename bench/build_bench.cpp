// Build benchmark through the real boundary: generated projects of C files that include 20 headers
// each are built completely and then again with nothing to do, by the staged plug-in and the
// simulated tools running as processes. For each build it prints the time per file that the
// plug-in itself adds: the build's wall time less the time spent inside the host's callbacks
// (the tools' runs above all), which is measured apart.
//
// Each build is repeated (full builds 3 times, no-op builds 7 times unless --full-runs N or
// --noop-runs N say otherwise) and the median run is shown with the range of all runs.
//
// Usage: build_bench [--full-runs N] [--noop-runs N] [file counts...]   (default 500 1000 2000 4000).
// Run from the build tree: the stage is found beside the program's folder (<build>\bench\..\stage).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "runner/ProcessRunner.h"
#include "support/TempDir.h"

namespace {

const int kHeadersPerFile = 20;
const int kSharedHeaders = 10;      // included by every file
const int kFilesPerGroup = 50;      // a group's files share another 10 headers

// Time spent inside the host's callbacks, apart from the plug-in's own.
struct HostClock {
  double tools = 0;     // HostRunTool
  double other = 0;     // every other callback
  int toolRuns = 0;
  int toolFailures = 0;
  size_t longestCommand = 0;
  size_t outputBytes = 0;
  void Reset() { *this = HostClock(); }
} g_clock;

struct Timed {
  explicit Timed(double& into) : into_(into), start_(Now()) {}
  ~Timed() { into_ += Now() - start_; }
  double& into_;
  double start_;
};

void OSTREVIN_CDECL HostUpdateElement(CXmlElement* element, CXmlElement* copy) {
  Timed t(g_clock.other);
  BenchUpdateElement(element, copy);
}

CXmlElement* OSTREVIN_CDECL HostAddElement(CXmlElement* parent, const char* tag, const char* name) {
  Timed t(g_clock.other);
  return BenchAddElement(parent, tag, name);
}

void OSTREVIN_CDECL HostRemoveElement(CXmlElement* parent, CXmlElement* child) {
  Timed t(g_clock.other);
  BenchRemoveElement(parent, child);
}

int OSTREVIN_CDECL HostRunTool(const char* cmd, const char* folder, char* buffer, int size, int* exitCode) {
  Timed t(g_clock.tools);
  ++g_clock.toolRuns;
  size_t length = strlen(cmd);
  if (length > g_clock.longestCommand) g_clock.longestCommand = length;
  int ran = RunProcess(cmd, folder, buffer, size, exitCode);
  if (ran != 1) ++g_clock.toolFailures;
  return ran;
}

void OSTREVIN_CDECL HostWriteOutput(const char* text, int) {
  Timed t(g_clock.other);
  g_clock.outputBytes += strlen(text);
}

void OSTREVIN_CDECL HostBuildStarting(void) {}
void OSTREVIN_CDECL HostSetDevice(const DeviceRecord*) {}

bool WriteText(const std::string& path, const std::string& text) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
  return true;
}

void RegisterToolkit(const std::string& stage) {
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\IAR Systems\\Embedded Workbench\\5.0\\Locations\\Location1", 0,
                      nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  std::string path = stage + "\\toolkit";
  RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                 static_cast<DWORD>(path.size() + 1));
  RegCloseKey(key);
}

// One generated project on disk and in a tree.
struct Project {
  std::string folder;  // ends in "\"
  std::string file;
  CXmlElement* root = nullptr;
};

// p must stay where it is while the plug-in holds the context: projectPath points into it.
void Generate(Project& p, PluginInterface* plugin, HostContext& context, int files) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  p.folder = std::string(temp) + "ostrevin-bench-" + std::to_string(files) + "\\";
  RemoveTree(p.folder.substr(0, p.folder.size() - 1));
  CreateDirectoryA(p.folder.c_str(), nullptr);
  CreateDirectoryA((p.folder + "inc").c_str(), nullptr);
  CreateDirectoryA((p.folder + "src").c_str(), nullptr);
  const int groups = (files + kFilesPerGroup - 1) / kFilesPerGroup;
  for (int h = 0; h < kSharedHeaders; ++h)
    WriteText(p.folder + "inc\\common" + std::to_string(h) + ".h", "#define COMMON" + std::to_string(h) + "\n");
  for (int g = 0; g < groups; ++g)
    for (int h = 0; h < kHeadersPerFile - kSharedHeaders; ++h)
      WriteText(p.folder + "inc\\g" + std::to_string(g) + "_" + std::to_string(h) + ".h", "#define G 1\n");

  p.file = p.folder + "bench.qvproj";
  p.root = new CXmlElement("QuorvaneProject");
  CXmlElement* configurations = new CXmlElement("Configurations");
  CXmlElement* filesElement = new CXmlElement("Files");
  p.root->AppendChild(configurations);
  p.root->AppendChild(filesElement);
  context.projectPath = p.file.c_str();
  plugin->Initialize(&context);
  CXmlElement* configuration = new CXmlElement("Configuration");
  configuration->SetAttribute("Name", "Debug");
  configurations->AppendChild(configuration);
  plugin->ElementAdded(configuration);
  plugin->SetActiveConfiguration(p.root, "Debug");
  if (CXmlElement* cparam = configuration->FirstChild("IAR_CParam")) cparam->SetAttribute("Dir", "$PROJ_DIR$inc");
  if (CXmlElement* output = configuration->FirstChild("IAR_Output")) output->SetAttribute("OutName", "1,.\\Debug\\bench");

  for (int g = 0; g < groups; ++g) {
    CXmlElement* group = new CXmlElement("Filter");
    group->SetAttribute("Name", ("module" + std::to_string(g)).c_str());
    filesElement->AppendChild(group);
    plugin->ElementAdded(group);
    std::string folder = "src\\m" + std::to_string(g);
    CreateDirectoryA((p.folder + folder).c_str(), nullptr);
    for (int i = g * kFilesPerGroup; i < files && i < (g + 1) * kFilesPerGroup; ++i) {
      std::string text;
      for (int h = 0; h < kSharedHeaders; ++h) text += "#include \"common" + std::to_string(h) + ".h\"\n";
      for (int h = 0; h < kHeadersPerFile - kSharedHeaders; ++h)
        text += "#include \"g" + std::to_string(g) + "_" + std::to_string(h) + ".h\"\n";
      text += "int f" + std::to_string(i) + ";\n";
      std::string relative = folder + "\\f" + std::to_string(i) + ".c";
      WriteText(p.folder + relative, text);
      CXmlElement* file = new CXmlElement("File");
      file->SetAttribute("RelativePath", relative.c_str());
      group->AppendChild(file);
      plugin->ElementAdded(file);
    }
  }
}

struct Measure {
  double wall, tools, host;
  int result, runs, failures;
  size_t longest;
};

Measure TimeBuild(PluginInterface* plugin, int rebuild) {
  g_clock.Reset();
  double start = Now();
  int result = plugin->BuildProject(rebuild);
  double wall = Now() - start;
  return {wall, g_clock.tools, g_clock.other, result, g_clock.toolRuns, g_clock.toolFailures, g_clock.longestCommand};
}

double Own(const Measure& m) { return m.wall - m.tools - m.host; }

// The run whose plug-in time is the median (the lower middle one of an even count).
Measure Median(std::vector<Measure> runs) {
  std::sort(runs.begin(), runs.end(), [](const Measure& a, const Measure& b) { return Own(a) < Own(b); });
  return runs[(runs.size() - 1) / 2];
}

// The median run, and the range of the plug-in's time per file over all runs.
void Report(const char* kind, int files, const Measure& m, const std::vector<Measure>& runs) {
  double own = Own(m), low = own, high = own;
  for (const Measure& r : runs) {
    low = std::min(low, Own(r));
    high = std::max(high, Own(r));
  }
  printf("%-6d %-8s wall %8.2f s  tools %8.2f s (%5d runs, %d not started)  host %6.3f s  plug-in %8.3f s  "
         "per file %8.1f us (median of %d, range %.1f..%.1f)  [%s]\n",
         files, kind, m.wall, m.tools, m.runs, m.failures, m.host, own, own * 1e6 / files, int(runs.size()),
         low * 1e6 / files, high * 1e6 / files, m.result == 1 ? "Done" : "not Done");
  fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  int fullRuns = 3, noopRuns = 7;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--full-runs") == 0 && i + 1 < argc) fullRuns = std::max(1, atoi(argv[++i]));
    else if (strcmp(argv[i], "--noop-runs") == 0 && i + 1 < argc) noopRuns = std::max(1, atoi(argv[++i]));
    else sizes.push_back(atoi(argv[i]));
  }
  if (sizes.empty()) sizes = {500, 1000, 2000, 4000};

  const std::string stage = StageDir();
  RegisterToolkit(stage);
  HMODULE module;
  PluginInterface* plugin = LoadBenchPlugin(stage, &module);
  if (!plugin) return 1;
  plugin->HostUpdateElement = HostUpdateElement;
  plugin->HostAddElement = HostAddElement;
  plugin->HostRemoveElement = HostRemoveElement;
  plugin->HostRunTool = HostRunTool;
  plugin->HostWriteOutput = HostWriteOutput;
  plugin->HostBuildStarting = HostBuildStarting;
  plugin->HostSetDevice = HostSetDevice;

  static std::string simFolder = stage + "\\sim\\", profile = "IAR ARM";
  HostContext context = {};
  context.simFolder = simFolder.c_str();
  context.profileName = profile.c_str();

  printf("files  build    (headers per file %d; plug-in = wall - tools - host callbacks)\n", kHeadersPerFile);
  std::list<Project> projects;
  for (int files : sizes) {
    projects.emplace_back();
    Generate(projects.back(), plugin, context, files);
    std::vector<Measure> fulls, noops;
    for (int i = 0; i < fullRuns; ++i) fulls.push_back(TimeBuild(plugin, 1));
    const Measure full = Median(fulls);
    Report("full", files, full, fulls);
    for (int i = 0; i < noopRuns; ++i) noops.push_back(TimeBuild(plugin, 0));
    const Measure noop = Median(noops);
    Report("no-op", files, noop, noops);
    if (noop.runs != 1) printf("       the no-op build ran %d tools (expected the link only)\n", noop.runs);
    if (full.failures || noop.failures)
      printf("       longest command line %u characters (the system's limit is 32767)\n",
             static_cast<unsigned>(full.longest));
  }
  // The plug-in keeps pointers into the trees until it is unloaded.
  FreeLibrary(module);
  for (Project& p : projects) {
    delete p.root;
    RemoveTree(p.folder.substr(0, p.folder.size() - 1));
  }
  return 0;
}
