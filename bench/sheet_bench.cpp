// Settings sheet benchmark through the real boundary: EditSettings opens the sheet on generated
// projects, a second thread presses Cancel as soon as the sheet is visible, and the program prints
// the median time to the visible sheet and to EditSettings' return, per case and project size, and
// the ratio of the largest project's median to the smallest one's (opening the sheet must not
// depend on the project's size: the ratio stays at or below kRatioLimit).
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
#include <string>
#include <thread>
#include <vector>

#include "BenchHost.h"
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
  const char* title;                         // the sheet's title, to find it
  void (*prepare)(Project& project);         // extra content for this case, may be null
  CXmlElement* (*element)(Project& project);  // what EditSettings is called with
};

CXmlElement* Root(Project& p) { return p.root; }
CXmlElement* LastFile(Project& p) { return p.lastFile; }

const Case kCases[] = {
    {"mode 0 (configuration)", "IAR for ARM 工程配置 \"Debug\"", nullptr, Root},
    {"mode 2 (C file)", "文件配置", nullptr, LastFile},
};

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
  if (!IsWindowVisible(w) || strcmp(text, f->title) != 0) return TRUE;
  f->found = w;
  return FALSE;
}

// One EditSettings with a Cancel as soon as the sheet shows. Seconds to the visible sheet and to
// the return; negative when the sheet never showed.
void OpenAndClose(PluginInterface* plugin, CXmlElement* element, const char* title, double* shown, double* closed) {
  std::atomic<double> visibleAt{-1.0};
  DWORD thread = GetCurrentThreadId();
  double start = Now();
  std::thread closer([&] {
    for (DWORD begin = GetTickCount(); GetTickCount() - begin < kShowTimeoutMs;) {
      FindSheet find = {title, thread, nullptr};
      EnumThreadWindows(thread, MatchSheet, reinterpret_cast<LPARAM>(&find));
      if (find.found) {
        visibleAt = Now();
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
  // medians[case][size]: to the visible sheet, to the return.
  std::vector<std::vector<double>> shownMedian(caseCount), closedMedian(caseCount);
  bool failed = false;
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
      std::vector<double> shown, closed;
      double s, t;
      OpenAndClose(plugin, element, k.title, &s, &t);  // warm-up
      for (int r = 0; r < runs; ++r) {
        OpenAndClose(plugin, element, k.title, &s, &t);
        if (s < 0) {
          fprintf(stderr, "  %s: the sheet never showed\n", k.name);
          failed = true;
          break;
        }
        shown.push_back(s);
        closed.push_back(t);
      }
      shownMedian[c].push_back(Median(shown));
      closedMedian[c].push_back(Median(closed));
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
  FreeLibrary(module);
  return failed ? 1 : 0;
}
