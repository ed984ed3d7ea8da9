// Settings sheet benchmark through the real boundary: EditSettings opens the sheet on generated
// projects, a second thread presses Cancel as soon as the sheet is visible (after selecting the
// case's tab, when it names one, which creates that page), and the program prints the median time
// to the visible sheet, to the open tab and to EditSettings' return, per case and project size, and
// the ratio of the largest project's median to the smallest one's (opening the sheet must not
// depend on the project's size: the ratio stays at or below kRatioLimit). The debug tab is opened
// with 2 storage regions and 2 registered drivers and with 40 and 50; the ratio of the two is
// printed too (the debug page must not depend on their numbers). The user's driver lists are put
// back afterwards. Last, every value that a page shows in a field is set to 10 MB, and each tab is
// opened with them: each must open within kLargeTabLimit (the start page with the sheet).
//
// Usage: sheet_bench [--runs N] [file counts...]   (default: 15 runs; 1000 40000 files)
// Run under a display (xvfb-run) from the build tree: the stage is found beside the program's folder.
// Exit code 1 when a ratio exceeds the limit or a sheet never showed.
//
// A case is a row of kCases: its name, what it adds to the generated project, and the element
// EditSettings gets. A new case (say, a debug section with many storage regions) is one more row.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <utility>

#include "BenchHost.h"
#include "support/DriverLists.h"
#include "support/TempDir.h"

namespace {

const double kRatioLimit = 1.2;
const DWORD kShowTimeoutMs = 20000;

// A generated project: one configuration ("Debug", sections made by the plug-in), files in groups
// of 100, each with its FileConfig; the last file exists on disk.
struct Project {
  CXmlElement* root = nullptr;
  CXmlElement* configuration = nullptr;
  CXmlElement* lastGroup = nullptr;
  CXmlElement* lastFile = nullptr;
};

struct Case {
  const char* name;
  const char* title;                         // the start of the sheet's title, to find it
  void (*prepare)(Project& project);         // extra content for this case, may be null
  CXmlElement* (*element)(Project& project);  // what EditSettings is called with
  int tab;                                   // the tab selected before Cancel; -1 for none
};

CXmlElement* Root(Project& p) { return p.root; }
CXmlElement* LastFile(Project& p) { return p.lastFile; }

// ---- the debug page's cases: storage regions in IAR_Debug, drivers in the user's registry ----

const int kDebugTab = 8;

// The debug section with that many storage regions, the hardware panel chosen (both panels are
// made either way; the simulation panel reads its list when shown, so it is shown once), and that
// many JDI drivers registered, the first of them chosen.
void PrepareDebug(Project& p, int regions, int drivers) {
  CXmlElement* debug = p.configuration->FirstChild("IAR_Debug");
  if (!debug) return;
  std::string map;
  char group[80];
  for (int i = 0; i < regions; ++i) {
    snprintf(group, sizeof group, "(%d,0x%08X,0x00001000,c:\\m%d.bin,%d)", i & 1, 0x20000000 + i * 0x1000, i, i & 1);
    map += group;
  }
  debug->SetAttribute("SfMem", map.c_str());
  debug->SetAttribute("DbgType", "0");
  const std::string library = StageDir() + "\\drivers\\JdiDriver.dll";
  debug->SetAttribute("Drv", ("(JDI 0),(" + library + ")").c_str());
  DriverList list;
  for (int d = 0; d < drivers; ++d) list.emplace_back(std::to_string(d), library);
  WriteDriverList(0, DriverList());
  WriteDriverList(2, DriverList());
  WriteDriverList(1, list);
}
void FewRegionsAndDrivers(Project& p) { PrepareDebug(p, 2, 2); }
void ManyRegionsAndDrivers(Project& p) { PrepareDebug(p, 40, 50); }

// ---- every value that a page shows in a field at 10 MB ----

const size_t kLargeValue = 10u << 20;
// A tab holding such values opens within this (and the sheet with the start page shows within it).
const double kLargeTabLimit = 0.2;

struct LargeField {
  const char* section;
  const char* attribute;
  const char* before;  // the value is before + 10 MB + after
  const char* after;
};
const LargeField kLargeFields[] = {
    {"IAR_GENERAL", "Library", "C:\\", ".h"},     {"IAR_Output", "OutName", "0,.\\", ""},
    {"IAR_Output", "OutList", "", ""},             {"IAR_User", "BfC", "1,", "?#1,x?"},
    {"IAR_User", "BfB", "1,", "?#1,x?"},           {"IAR_User", "AfB", "1,", "?#1,x?"},
    {"IAR_CParam", "Define", "", ""},              {"IAR_CParam", "UserCmd", "", ""},
    {"IAR_CParam", "Dir", "", ""},                 {"IAR_AsmParam", "Define", "", ""},
    {"IAR_AsmParam", "UserCmd", "", ""},           {"IAR_AsmParam", "Dir", "", ""},
    {"IAR_AsmParam", "MaxError", "-E", ""},        {"IAR_Linker", "Config", "$PROJ_DIR$", ".icf"},
    {"IAR_Linker", "Entry", "", ""},               {"IAR_Linker", "KeepSymbol", "", ""},
    {"IAR_Linker", "ConfigDefine", "", ""},        {"IAR_Linker", "Define", "", ""},
    {"IAR_Linker", "ExtraLibrary", "", ""},        {"IAR_Linker", "UseCmd", "", ""},
    {"IAR_Linker", "Image", "--image_input=", ",s,.text,4"},
    {"IAR_Debug", "sfSIM", "1,1,(", "),()"},       {"IAR_Debug", "hwSIM", "1,1,(", "),()"},
};

void LargeValues(Project& p) {
  if (p.configuration->FirstChild("IAR_CParam")->Attribute("Define") &&
      strlen(p.configuration->FirstChild("IAR_CParam")->Attribute("Define")) == kLargeValue)
    return;  // set by an earlier case already
  for (size_t i = 0; i < sizeof kLargeFields / sizeof kLargeFields[0]; ++i) {
    const LargeField& f = kLargeFields[i];
    CXmlElement* section = p.configuration->FirstChild(f.section);
    if (!section) continue;
    std::string value = f.before + std::string(kLargeValue, static_cast<char>(f.before[0] == '-' ? '7' : 'a' + i % 26)) + f.after;
    section->SetAttribute(f.attribute, value.c_str());
  }
}

const Case kCases[] = {
    {"mode 0 (configuration)", "IAR for ARM 工程配置 \"Debug\"", nullptr, Root, -1},
    {"mode 2 (C file)", "文件配置 - ", nullptr, LastFile, -1},
    {"debug tab, 2 regions/2 drv", "IAR for ARM 工程配置 \"Debug\"", FewRegionsAndDrivers, Root, kDebugTab},
    {"debug tab, 40 reg./50 drv", "IAR for ARM 工程配置 \"Debug\"", ManyRegionsAndDrivers, Root, kDebugTab},
    // The large values last: the cases before them see the project without them.
    {"10 MB values, start page", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, -1},
    {"10 MB values, cpu tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, 0},
    {"10 MB values, output tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, 2},
    {"10 MB values, list tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, 3},
    {"10 MB values, user tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, 4},
    {"10 MB values, C/C++ tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, 5},
    {"10 MB values, asm tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, 6},
    {"10 MB values, linker tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, 7},
    {"10 MB values, debug tab", "IAR for ARM 工程配置 \"Debug\"", LargeValues, Root, kDebugTab},
};
const size_t kFirstLargeCase = 4;
// The two debug cases, whose medians are compared with each other.
const size_t kDebugFew = 2, kDebugMany = 3;

void OSTREVIN_CDECL IgnoreOutput(const char*, int) {}

Project Generate(PluginInterface* plugin, const TempDir& dir, int files) {
  Project p;
  p.root = new CXmlElement("QuorvaneProject");
  CXmlElement* configurations = BenchAddElement(p.root, "Configurations", nullptr);
  CXmlElement* all = BenchAddElement(p.root, "Files", nullptr);
  p.configuration = BenchAddElement(configurations, "Configuration", "Debug");
  plugin->ElementAdded(p.configuration);  // the plug-in adds the configuration's sections
  char path[64];
  for (int i = 0; i < files; ++i) {
    if (i % 100 == 0) p.lastGroup = BenchAddElement(all, "Filter", "group");
    CXmlElement* f = BenchAddElement(p.lastGroup, "File", nullptr);
    snprintf(path, sizeof path, "src\\f%d.c", i);
    f->SetAttribute("RelativePath", path);
    f->SetAttribute("FileType", "1");
    BenchAddElement(f, "FileConfig", "Debug")->SetAttribute("incBuild", "1");
    p.lastFile = f;
  }
  dir.Write(path, "int last;\n");
  plugin->SetActiveConfiguration(p.root, "Debug");
  return p;
}

struct FindSheet {
  const char* title;
  DWORD thread;
  HWND found;
};

BOOL CALLBACK MatchSheet(HWND w, LPARAM l) {
  FindSheet* f = reinterpret_cast<FindSheet*>(l);
  char text[256] = "";
  GetWindowTextA(w, text, sizeof text);
  // A file sheet's title goes on with the file's name, which depends on the project's size.
  if (!IsWindowVisible(w) || strncmp(text, f->title, strlen(f->title)) != 0) return TRUE;
  f->found = w;
  return FALSE;
}

// One EditSettings with a Cancel as soon as the sheet shows (tab >= 0: once that tab is selected).
// Seconds to the visible sheet, for the tab's selection (0 without one) and to the return;
// negative when the sheet never showed.
void OpenAndClose(PluginInterface* plugin, CXmlElement* element, const char* title, int tab, double* shown,
                  double* tabbed, double* closed) {
  std::atomic<double> visibleAt{-1.0}, tabTime{0.0};
  DWORD thread = GetCurrentThreadId();
  double start = Now();
  std::thread closer([&] {
    for (DWORD begin = GetTickCount(); GetTickCount() - begin < kShowTimeoutMs;) {
      FindSheet find = {title, thread, nullptr};
      EnumThreadWindows(thread, MatchSheet, reinterpret_cast<LPARAM>(&find));
      if (find.found) {
        visibleAt = Now();
        if (tab >= 0) {
          double before = Now();
          SendMessageA(find.found, PSM_SETCURSEL, static_cast<WPARAM>(tab), 0);
          tabTime = Now() - before;
        }
        PostMessageA(find.found, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        while (IsWindow(find.found)) {
          PostMessageA(find.found, WM_NULL, 0, 0);  // the modal loop leaves when its GetMessage returns
          Sleep(1);
        }
        PostThreadMessageA(thread, WM_NULL, 0, 0);
        return;
      }
      Sleep(1);
    }
  });
  plugin->EditSettings(element);
  double end = Now();
  closer.join();
  *shown = visibleAt < 0 ? -1.0 : visibleAt - start;
  *tabbed = tabTime;
  *closed = end - start;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--runs" && i + 1 < argc) runs = atoi(argv[++i]);
    else counts.push_back(atoi(argv[i]));
  }
  if (counts.empty()) counts = {1000, 40000};
  if (runs < 1) runs = 1;

  HMODULE module;
  PluginInterface* plugin = LoadBenchPlugin(StageDir(), &module);
  if (!plugin) return 1;
  plugin->HostWriteOutput = IgnoreOutput;

  const size_t caseCount = sizeof kCases / sizeof kCases[0];
  // medians[case][size]: to the visible sheet, for the tab, to the return.
  std::vector<std::vector<double>> shownMedian(caseCount), tabMedian(caseCount), closedMedian(caseCount);
  bool failed = false;
  DriverList savedLists[3];
  for (int list = 0; list < 3; ++list) savedLists[list] = ReadDriverList(list);
  for (int files : counts) {
    TempDir dir;
    std::string projectPath = dir / "sheet-bench.qvproj";
    HostContext context = {};
    context.projectPath = projectPath.c_str();
    context.profileName = "IAR ARM";
    context.simFolder = "";
    plugin->Initialize(&context);
    Project project = Generate(plugin, dir, files);
    printf("%d files\n", files);
    for (size_t c = 0; c < caseCount; ++c) {
      const Case& k = kCases[c];
      if (k.prepare) k.prepare(project);
      CXmlElement* element = k.element(project);
      std::vector<double> shown, tabbed, closed;
      double s, a, t;
      OpenAndClose(plugin, element, k.title, k.tab, &s, &a, &t);  // warm-up
      for (int r = 0; r < runs; ++r) {
        OpenAndClose(plugin, element, k.title, k.tab, &s, &a, &t);
        if (s < 0) {
          fprintf(stderr, "  %s: the sheet never showed\n", k.name);
          failed = true;
          break;
        }
        shown.push_back(s);
        tabbed.push_back(a);
        closed.push_back(t);
      }
      shownMedian[c].push_back(Median(shown));
      tabMedian[c].push_back(Median(tabbed));
      closedMedian[c].push_back(Median(closed));
      if (c >= kFirstLargeCase) {
        // The page with the large values opens in time: the start page with the sheet, others by their tab.
        double opened = k.tab >= 0 ? Median(tabbed) : Median(shown);
        if (opened > kLargeTabLimit) {
          printf("  %-26s %.2f ms EXCEEDS THE LIMIT of %.0f ms\n", k.name, opened * 1e3, kLargeTabLimit * 1e3);
          failed = true;
        }
      }
      if (k.tab >= 0)
        printf("  %-26s shown %8.2f ms   tab %6.2f ms   closed %8.2f ms   (median of %d)\n", k.name,
               Median(shown) * 1e3, Median(tabbed) * 1e3, Median(closed) * 1e3, runs);
      else
        printf("  %-26s shown %8.2f ms   closed %8.2f ms   (median of %d)\n", k.name, Median(shown) * 1e3,
               Median(closed) * 1e3, runs);
    }
    delete project.root;
  }
  if (counts.size() >= 2) {
    printf("ratio %d/%d files (limit %.1f)\n", counts.back(), counts.front(), kRatioLimit);
    for (size_t c = 0; c < caseCount; ++c) {
      double shown = shownMedian[c].front() > 0 ? shownMedian[c].back() / shownMedian[c].front() : 0;
      double closed = closedMedian[c].front() > 0 ? closedMedian[c].back() / closedMedian[c].front() : 0;
      bool over = shown > kRatioLimit || closed > kRatioLimit;
      failed |= over;
      printf("  %-26s shown %5.2f   closed %5.2f%s\n", kCases[c].name, shown, closed, over ? "   EXCEEDS THE LIMIT" : "");
    }
  }
  for (int list = 0; list < 3; ++list) WriteDriverList(list, savedLists[list]);
  printf("ratio 40 regions/50 drivers to 2/2 on the debug tab (limit %.1f)\n", kRatioLimit);
  for (size_t i = 0; i < counts.size(); ++i) {
    double few = tabMedian[kDebugFew].size() > i ? tabMedian[kDebugFew][i] : 0;
    double many = tabMedian[kDebugMany].size() > i ? tabMedian[kDebugMany][i] : 0;
    double ratio = few > 0 ? many / few : 0;
    bool over = ratio > kRatioLimit;
    failed |= over;
    printf("  %6d files               tab   %5.2f%s\n", counts[i], ratio, over ? "   EXCEEDS THE LIMIT" : "");
  }
  FreeLibrary(module);
  return failed ? 1 : 0;
}
