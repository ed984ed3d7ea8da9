// Import benchmark through the real boundary: generated .ewp projects of N files in 200 groups (two
// configurations; every tenth file with a per-file block, every seventh excluded) are imported by the
// staged plug-in into a minimal host's tree. Prints the time of each import, per file, and each
// time's ratio to the first; a linear import doubles its time when the file count doubles.
//
// Usage: import_bench [file counts...] [paths of .ewp files...]   (default 10000 20000). A path is
// imported as it is and reported with its configurations and files. Run from the build tree: the
// stage is found beside the program's folder (<build>\bench\..\stage).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchHost.h"
#include "EwpGenerator.h"
#include "support/TempDir.h"

namespace {

const int kGroups = 200;

void OSTREVIN_CDECL HostWriteOutput(const char* text, int) { fputs(text, stderr); }

int CountFiles(const CXmlElement* e) {
  int n = e->HasTag("File") ? 1 : 0;
  for (const CXmlElement* c = e->firstChild; c; c = c->nextSibling) n += CountFiles(c);
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  std::vector<std::string> projects;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.size() > 4 && a.compare(a.size() - 4, 4, ".ewp") == 0) projects.push_back(a);
    else counts.push_back(atoi(argv[i]));
  }
  if (counts.empty() && projects.empty()) counts = {10000, 20000};

  HMODULE module;
  PluginInterface* plugin = LoadBenchPlugin(StageDir(), &module);
  if (!plugin) return 1;
  plugin->HostWriteOutput = HostWriteOutput;

  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string folder = std::string(temp) + "import-bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::string hostProject = folder + "host.qvproj";
  HostContext context = {};
  context.projectPath = hostProject.c_str();
  context.profileName = "IAR ARM";
  context.simFolder = "";

  double first = 0;
  int firstFiles = 0;
  for (int files : counts) {
    EwpShape shape;
    shape.configurations = 2;
    shape.groups = kGroups;
    shape.filesPerGroup = files / kGroups;
    std::string text = GenerateEwp(shape);
    std::string path = folder + "project" + std::to_string(files) + ".ewp";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f || fwrite(text.data(), 1, text.size(), f) != text.size()) {
      fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    fclose(f);

    // A new project for each import: the plug-in forgets the previous tree's elements.
    plugin->Initialize(&context);
    CXmlElement* root = new CXmlElement("QuorvaneProject");
    plugin->SetActiveConfiguration(root, "Debug");
    double t = Now();
    const char* result = plugin->ImportProject(root, path.c_str());
    double seconds = Now() - t;
    int imported = CountFiles(root);
    if (!first) {
      first = seconds;
      firstFiles = imported;
    }
    printf("%6d files (%5.1f MB .ewp): %7.3f s  %6.2f us/file  %5.2fx the time of %d files%s\n", imported,
           double(text.size()) / 1e6, seconds, seconds * 1e6 / (imported ? imported : 1), seconds / first,
           firstFiles, result ? "" : "  (import failed)");
    delete root;
    DeleteFileA(path.c_str());
  }
  for (const std::string& path : projects) {
    plugin->Initialize(&context);
    CXmlElement* root = new CXmlElement("QuorvaneProject");
    double t = Now();
    const char* result = plugin->ImportProject(root, path.c_str());
    double seconds = Now() - t;
    CXmlElement* configurations = root->FirstChild("Configurations");
    int count = 0;
    for (CXmlElement* c = configurations ? configurations->firstChild : nullptr; c; c = c->nextSibling) ++count;
    printf("%s: %s in %.3f s, %d configurations, %d files\n", path.c_str(), result ? "imported" : "failed", seconds,
           count, CountFiles(root));
    delete root;
  }
  RemoveTree(folder);  // with the configuration folders the imports created
  FreeLibrary(module);
  return 0;
}
