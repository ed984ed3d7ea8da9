// Project-structure benchmark through the real boundary: generated trees of N files in groups of
// 100 (each file with a FileConfig and a Header child) are opened (SetActiveConfiguration collects
// the lists and seeds the dependency table), switched to another configuration (every group and
// file gets its "LocalConfigure" mark), renamed, and one configuration and one group are removed.
// Prints the time per file of each step; a linear implementation keeps the numbers flat as N grows.
//
// Usage: collect_bench [file counts...]   (default 10000 50000 200000). Run from the build tree: the
// stage is found beside the program's folder (<build>\bench\..\stage).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchHost.h"

namespace {

CXmlElement* Add(CXmlElement* parent, const char* tag, const char* name = nullptr) {
  return BenchAddElement(parent, tag, name);
}

void Report(const char* step, double seconds, int files) {
  printf("  %-28s %8.3f s  %7.2f us/file\n", step, seconds, seconds * 1e6 / files);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(atoi(argv[i]));
  if (counts.empty()) counts = {10000, 50000, 200000};

  HMODULE module;
  PluginInterface* plugin = LoadBenchPlugin(StageDir(), &module);
  if (!plugin) return 1;

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string projectPath = std::string(temp) + "collect-bench.qvproj";

  for (int files : counts) {
    printf("%d files\n", files);
    CXmlElement* root = new CXmlElement("QuorvaneProject");
    CXmlElement* configurations = Add(root, "Configurations");
    CXmlElement* debug = Add(configurations, "Configuration", "Debug");
    debug->SetAttribute("OldName", "Debug");
    CXmlElement* release = Add(configurations, "Configuration", "Release");
    release->SetAttribute("OldName", "Release");
    CXmlElement* all = Add(root, "Files");
    std::vector<CXmlElement*> groups;
    char path[64];
    for (int i = 0; i < files; ++i) {
      if (i % 100 == 0) groups.push_back(Add(all, "Filter", "group"));
      CXmlElement* f = Add(groups.back(), "File");
      snprintf(path, sizeof path, "src\\f%d.c", i);
      f->SetAttribute("RelativePath", path);
      f->SetAttribute("FileType", "1");
      Add(f, "FileConfig", "Debug")->SetAttribute("incBuild", "1");
      Add(f, "Header")->SetAttribute("RelativePath", "inc\\common.h");
    }

    HostContext context = {};
    context.projectPath = projectPath.c_str();
    context.profileName = "IAR ARM";
    context.simFolder = "";
    plugin->Initialize(&context);

    double t = Now();
    plugin->SetActiveConfiguration(root, "Debug");
    Report("open (collect)", Now() - t, files);

    t = Now();
    plugin->ProjectChanged(2, reinterpret_cast<uintptr_t>("Release"));
    Report("switch (refresh marks)", Now() - t, files);

    release->SetAttribute("Name", "Test");
    t = Now();
    plugin->ProjectChanged(3, reinterpret_cast<uintptr_t>("Test"));
    Report("rename", Now() - t, files);

    t = Now();
    plugin->ProjectChanged(1, reinterpret_cast<uintptr_t>(debug));
    Report("remove configuration", Now() - t, files);

    t = Now();
    plugin->ProjectChanged(1, reinterpret_cast<uintptr_t>(groups[groups.size() / 2]));
    Report("remove one group", Now() - t, files);

    delete root;
  }
  FreeLibrary(module);
  return 0;
}
