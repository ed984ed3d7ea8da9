// Debug page benchmark through the real boundary: the settings sheet is opened with EditSettings
// and a second thread times the selection of the debug tab, which creates the page and both its
// panels: the simulation panel reads the memory map into its storage list, the hardware panel
// lists the registered drivers from the registry and loads the chosen one. Each case is a number
// of storage regions and of registered drivers, in both panels' turn (DbgType 0 and 1).
//
// The user's JDI driver list is saved before the run and put back afterwards.
//
// Usage: debug_page_bench [--runs N] (default 15). Run from the build tree.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchHost.h"

namespace {

const char* const kJdiList = "Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger\\TargetDlls\\JDIs";
const int kDebugTab = 8;

void OSTREVIN_CDECL HostWriteOutput(const char*, int) {}

std::vector<std::pair<std::string, std::string>> ReadList() {
  std::vector<std::pair<std::string, std::string>> values;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kJdiList, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    char name[300], data[600];
    DWORD nameLength = sizeof name, dataLength = sizeof data;
    if (RegEnumValueA(key, i, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &dataLength) !=
        ERROR_SUCCESS)
      break;
    values.emplace_back(name, std::string(data, strnlen(data, dataLength)));
  }
  RegCloseKey(key);
  return values;
}

void WriteList(const std::vector<std::pair<std::string, std::string>>& values) {
  RegDeleteKeyA(HKEY_CURRENT_USER, kJdiList);
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kJdiList, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  for (const auto& v : values)
    RegSetValueExA(key, v.first.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(v.second.c_str()),
                   static_cast<DWORD>(v.second.size() + 1));
  RegCloseKey(key);
}

std::string MemoryMap(int regions) {
  std::string text;
  char group[80];
  for (int i = 0; i < regions; ++i) {
    snprintf(group, sizeof group, "(%d,0x%08X,0x00001000,c:\\m%d.bin,%d)", i & 1, 0x20000000 + i * 0x1000, i, i & 1);
    text += group;
  }
  return text;
}

// The sheet's title in either language build.
const char* const kTitles[] = {"IAR for ARM \xB9\xA4\xB3\xCC\xC5\xE4\xD6\xC3 \"Debug\"",  // GBK
                               "IAR for ARM Project Setting \"Debug\""};

// The visible sheet, or null after a few seconds.
HWND WaitForSheet() {
  for (int waited = 0; waited < 10000; waited += 5) {
    for (const char* title : kTitles) {
      HWND w = FindWindowA(nullptr, title);
      if (w && IsWindowVisible(w)) return w;
    }
    Sleep(5);
  }
  return nullptr;
}

// Opens the sheet once and returns the seconds the debug tab took to open; a negative value when
// the sheet did not show.
double OpenOnce(PluginInterface* plugin, CXmlElement* root) {
  double seconds = -1;
  std::thread driver([&] {
    HWND sheet = WaitForSheet();
    if (!sheet) return;
    double start = Now();
    SendMessageA(sheet, PSM_SETCURSEL, kDebugTab, 0);
    seconds = Now() - start;
    PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // The sheet leaves its loop at its next message.
    for (int i = 0; i < 200 && IsWindow(sheet); ++i) {
      PostMessageA(sheet, WM_NULL, 0, 0);
      Sleep(5);
    }
  });
  plugin->EditSettings(root);
  driver.join();
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  for (int i = 1; i < argc; ++i)
    if (strcmp(argv[i], "--runs") == 0 && i + 1 < argc) runs = std::max(1, atoi(argv[++i]));

  const std::string stage = StageDir();
  HMODULE module = nullptr;
  PluginInterface* plugin = LoadBenchPlugin(stage, &module);
  if (!plugin) return 1;
  plugin->HostWriteOutput = HostWriteOutput;

  static std::string simFolder = stage + "\\sim\\", profile = "IAR ARM", projectFile = "C:\\bench\\bench.qvproj";
  HostContext context = {};
  context.simFolder = simFolder.c_str();
  context.profileName = profile.c_str();
  context.projectPath = projectFile.c_str();

  CXmlElement* root = new CXmlElement("QuorvaneProject");
  CXmlElement* configurations = new CXmlElement("Configurations");
  root->AppendChild(configurations);
  root->AppendChild(new CXmlElement("Files"));
  plugin->Initialize(&context);
  CXmlElement* configuration = new CXmlElement("Configuration");
  configuration->SetAttribute("Name", "Debug");
  configurations->AppendChild(configuration);
  plugin->ElementAdded(configuration);
  plugin->SetActiveConfiguration(root, "Debug");
  CXmlElement* debug = configuration->FirstChild("IAR_Debug");
  if (!debug) {
    fprintf(stderr, "the configuration has no IAR_Debug section\n");
    return 1;
  }
  const std::string driver = stage + "\\drivers\\JdiDriver.dll";

  const auto saved = ReadList();
  struct Case {
    int regions, drivers;
  } const cases[] = {{2, 2}, {40, 2}, {2, 50}, {40, 50}};
  const int kCases = sizeof cases / sizeof cases[0];
  printf("regions drivers panel  median ms  (min..max of %d runs)\n", runs);
  double medians[kCases][2] = {};
  for (int c = 0; c < kCases; ++c) {
    std::vector<std::pair<std::string, std::string>> list;
    for (int d = 0; d < cases[c].drivers; ++d) list.emplace_back(std::to_string(d), driver);
    WriteList(list);
    debug->SetAttribute("SfMem", MemoryMap(cases[c].regions).c_str());
    debug->SetAttribute("Drv", ("(JDI 0),(" + driver + ")").c_str());
    for (int panel = 0; panel < 2; ++panel) {
      debug->SetAttribute("DbgType", panel ? "1" : "0");
      std::vector<double> times;
      for (int r = 0; r < runs; ++r) {
        double t = OpenOnce(plugin, root);
        if (t < 0) {
          fprintf(stderr, "the sheet did not open\n");
          WriteList(saved);
          return 1;
        }
        times.push_back(t * 1000);
      }
      std::sort(times.begin(), times.end());
      medians[c][panel] = times[times.size() / 2];
      printf("%7d %7d %-6s %9.2f  (%.2f..%.2f)\n", cases[c].regions, cases[c].drivers, panel ? "hw" : "sim",
             medians[c][panel], times.front(), times.back());
    }
  }
  WriteList(saved);
  for (int panel = 0; panel < 2; ++panel)
    printf("ratio %s, 40 regions and 50 drivers to 2 and 2: %.2f\n", panel ? "hw" : "sim",
           medians[kCases - 1][panel] / medians[0][panel]);
  return 0;
}
