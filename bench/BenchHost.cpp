/*
 * Connects a benchmark to the staged plug-in: the running program's path leads to the stage
 * folder, the library there is loaded, and its interface receives callbacks that edit CXmlElement
 * trees directly. The clock is independent of this and holds no state but the counter's frequency.
 * The caller owns the loaded module on success only.
 */
#include "BenchHost.h"

#include <cstdio>

double Now() {
  // Initialized on the first call only; the frequency is fixed while the system runs, so later
  // calls just read the counter.
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string StageDir() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, n);
  dir = dir.substr(0, dir.find_last_of('\\'));               // <build>\bench
  return dir.substr(0, dir.find_last_of('\\')) + "\\stage";  // <build>\stage
}

void OSTREVIN_CDECL BenchUpdateElement(CXmlElement* element, CXmlElement* copy) { element->AssignAttributes(copy); }

CXmlElement* OSTREVIN_CDECL BenchAddElement(CXmlElement* parent, const char* tag, const char* name) {
  CXmlElement* e = new CXmlElement(tag);
  if (name) e->SetAttribute("Name", name);
  parent->AppendChild(e);
  return e;
}

void OSTREVIN_CDECL BenchRemoveElement(CXmlElement* parent, CXmlElement* child) {
  parent->RemoveChild(child);
  delete child;
}

PluginInterface* LoadBenchPlugin(const std::string& stage, HMODULE* module) {
  std::string dll = stage + "\\plugins\\Ostrevin.dll";
  *module = LoadLibraryA(dll.c_str());
  if (!*module) {
    fprintf(stderr, "cannot load %s\n", dll.c_str());
    return nullptr;
  }
  auto get = reinterpret_cast<GetInterfaceFunc>(reinterpret_cast<void*>(GetProcAddress(*module, "GetInterface")));
  PluginInterface* plugin = get ? get() : nullptr;
  // A missing export and a null interface end here alike: the library is released and the handle
  // cleared, so the caller has nothing to free.
  if (!plugin) {
    fprintf(stderr, "%s offers no plug-in interface (GetInterface)\n", dll.c_str());
    FreeLibrary(*module);
    *module = nullptr;
    return nullptr;
  }
  plugin->HostUpdateElement = BenchUpdateElement;
  plugin->HostAddElement = BenchAddElement;
  plugin->HostRemoveElement = BenchRemoveElement;
  return plugin;
}
