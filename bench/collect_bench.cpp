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

#include "project/HostInterface.h"

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void OSTREVIN_CDECL HostUpdateElement(CXmlElement* element, CXmlElement* copy) { element->AssignAttributes(copy); }

CXmlElement* OSTREVIN_CDECL HostAddElement(CXmlElement* parent, const char* tag, const char* name) {
  CXmlElement* e = new CXmlElement(tag);
  if (name) e->SetAttribute("Name", name);
  parent->AppendChild(e);
  return e;
}

void OSTREVIN_CDECL HostRemoveElement(CXmlElement* parent, CXmlElement* child) {
  parent->RemoveChild(child);
  delete child;
}

CXmlElement* Add(CXmlElement* parent, const char* tag, const char* name = nullptr) {
  CXmlElement* e = new CXmlElement(tag);
  if (name) e->SetAttribute("Name", name);
  parent->AppendChild(e);
  return e;
}

std::string StageDir() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, n);
  dir = dir.substr(0, dir.find_last_of('\\'));            // <build>\bench
  return dir.substr(0, dir.find_last_of('\\')) + "\\stage";  // <build>\stage
}

void Report(const char* step, double seconds, int files) {
  printf("  %-28s %8.3f s  %7.2f us/file\n", step, seconds, seconds * 1e6 / files);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(atoi(argv[i]));
  if (counts.empty()) counts = {10000, 50000, 200000};

  std::string dll = StageDir() + "\\plugins\\Ostrevin.dll";
  HMODULE module = LoadLibraryA(dll.c_str());
  if (!module) {
    fprintf(stderr, "cannot load %s\n", dll.c_str());
    return 1;
  }
  auto get = reinterpret_cast<GetInterfaceFunc>(reinterpret_cast<void*>(GetProcAddress(module, "GetInterface")));
  PluginInterface* plugin = get();
  plugin->HostUpdateElement = HostUpdateElement;
  plugin->HostAddElement = HostAddElement;
  plugin->HostRemoveElement = HostRemoveElement;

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
