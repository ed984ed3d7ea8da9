// Import benchmark through the real boundary: generated .ewp projects of N files in 200 groups (two
// configurations; every tenth file with a per-file block, every seventh excluded) are imported by the
// staged plug-in into a minimal host's tree. Prints the time of each import, per file, and each
// time's ratio to the first; a linear import doubles its time when the file count doubles.
//
// Usage: import_bench [-rN] [-sTEMPLATE.ewp] [file counts...] [paths of .ewp files...]   (default
// 10000 20000). A path is imported as it is, N times (-rN, default 1), and reported with its
// configurations and files, the fastest and the median time, and the median's ratio to that of the
// first path. -s adds a project made of TEMPLATE with its configurations repeated under new names
// until it is as large as the first path (a 5.x file of the size of a newer one, say). Run from the
// build tree: the stage is found beside the program's folder (<build>\bench\..\stage). The import's
// output lines go to the standard error: send it to a file, as Wine spends milliseconds on each line
// written to a null device, which would be timed with the import.
#include <windows.h>

#include <cstdio>
#include <algorithm>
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

std::string ReadText(const std::string& path) {
  std::string text;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    fclose(f);
  }
  return text;
}

// template's text with copies of its project-level configurations (those before its first group
// or file), each renamed NAME_k, added after them until the text is at least size bytes long.
std::string GrownToSize(const std::string& text, size_t size) {
  std::vector<std::string> configurations;
  size_t end = 0, files = std::min(text.find("<group>"), text.find("<file>"));
  for (size_t at = text.find("<configuration>"); at < files; at = text.find("<configuration>", end)) {
    end = text.find("</configuration>", at);
    if (end == std::string::npos) break;
    end += std::string("</configuration>").size();
    configurations.push_back(text.substr(at, end - at));
  }
  if (configurations.empty()) return text;
  std::string copies;
  for (size_t k = 0; text.size() + copies.size() < size; ++k) {
    std::string c = configurations[k % configurations.size()];
    size_t name = c.find("</name>");
    if (name != std::string::npos) c.insert(name, "_" + std::to_string(k));
    copies += "\n  " + c;
  }
  return text.substr(0, end) + copies + text.substr(end);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> counts;
  std::vector<std::string> projects;
  int repeats = 1;
  std::string grownFrom;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.compare(0, 2, "-r") == 0) repeats = std::max(1, atoi(a.c_str() + 2));
    else if (a.compare(0, 2, "-s") == 0) grownFrom = a.substr(2);
    else if (a.size() > 4 && a.compare(a.size() - 4, 4, ".ewp") == 0) projects.push_back(a);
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
  if (!grownFrom.empty() && !projects.empty()) {
    std::string grown = GrownToSize(ReadText(grownFrom), ReadText(projects.front()).size());
    std::string path = folder + "grown.ewp";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f || fwrite(grown.data(), 1, grown.size(), f) != grown.size()) {
      fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    fclose(f);
    printf("%s: %s grown to %u bytes\n", path.c_str(), grownFrom.c_str(), unsigned(grown.size()));
    projects.push_back(path);
  }
  double firstMedian = 0;
  for (const std::string& path : projects) {
    std::vector<double> times;
    const char* result = nullptr;
    int count = 0, imported = 0;
    for (int r = 0; r < repeats; ++r) {
      plugin->Initialize(&context);
      CXmlElement* root = new CXmlElement("QuorvaneProject");
      double t = Now();
      result = plugin->ImportProject(root, path.c_str());
      times.push_back(Now() - t);
      CXmlElement* configurations = root->FirstChild("Configurations");
      count = 0;
      for (CXmlElement* c = configurations ? configurations->firstChild : nullptr; c; c = c->nextSibling) ++count;
      imported = CountFiles(root);
      delete root;
    }
    std::sort(times.begin(), times.end());
    double median = times[times.size() / 2];
    if (!firstMedian) firstMedian = median;
    printf("%s: %s, %d configurations, %d files: fastest %.4f s, median %.4f s of %d, %.2fx the first\n",
           path.c_str(), result ? "imported" : "failed", count, imported, times.front(), median, repeats,
           median / firstMedian);
  }
  RemoveTree(folder);  // with the configuration folders the imports created
  FreeLibrary(module);
  return 0;
}
