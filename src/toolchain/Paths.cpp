#include "toolchain/Paths.h"

#include "win32/AnsiChars.h"
#include "win32/FileSystem.h"
#include "win32/FullPath.h"
#include "win32/Module.h"

namespace {

const char kProjDir[] = "$PROJ_DIR$";
const char kToolkitDir[] = "$TOOLKIT_DIR$";
const char kEwDir[] = "$EW_DIR$";
constexpr size_t kProjDirLength = sizeof kProjDir - 1;        // 10
constexpr size_t kToolkitDirLength = sizeof kToolkitDir - 1;  // 13
constexpr size_t kEwDirLength = sizeof kEwDir - 1;            // 8

struct ProjectFile {
  std::string path, directory, title;
};

ProjectFile& Project() {
  static ProjectFile project;
  return project;
}

// Everything before the last "\" of path; "" when there is none.
std::string BeforeLastBackslash(const std::string& path) {
  size_t cut = FindLastAnsiOf(path, "\\");
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

}  // namespace

void SetProjectFile(const char* path) {
  ProjectFile& project = Project();
  project = ProjectFile();
  if (!path) return;
  project.path = path;
  std::string name;
  SplitPath(project.path, &project.directory, &name);
  std::string extension;
  SplitFileName(name, &project.title, &extension);
}

std::string& SimulatorFolderText() {
  static std::string folder;
  return folder;
}

void SetSimulatorFolder(const char* folder) { SimulatorFolderText() = folder ? folder : ""; }
const std::string& SimulatorFolder() { return SimulatorFolderText(); }

const std::string& ProjectPath() { return Project().path; }
const std::string& ProjectDirectory() { return Project().directory; }
const std::string& ProjectTitle() { return Project().title; }

std::string ExpandPathMacros(const std::string& path, const std::string& root, const std::string& projectDirectory) {
  if (path.find(kToolkitDir) != std::string::npos) return root + "\\ARM" + path.substr(kToolkitDirLength);
  if (path.find(kProjDir) != std::string::npos) return projectDirectory + path.substr(kProjDirLength);
  if (path.find(kEwDir) != std::string::npos) return root + path.substr(kEwDirLength);
  if (path.compare(0, 3, "ARM") == 0) return root + "\\" + path;
  return path;
}

std::string CollapsePathMacros(const std::string& path, const std::string& root,
                               const std::string& projectDirectory) {
  std::string candidate;
  bool haveCandidate = false;
  size_t best = std::string::npos;  // unlimited
  std::string relative;
  if (MakeRelativePath(path, projectDirectory, &relative)) {
    candidate = kProjDir + relative;
    haveCandidate = true;
    best = relative.size();
  }
  if (!root.empty()) {
    if (StartsWithNoCase(path, "ARM")) return kToolkitDir + path.substr(3);
    std::string armPrefix = root + "ARM";
    if (StartsWithNoCase(path, armPrefix)) {
      std::string rest = path.substr(armPrefix.size());
      if (rest.size() < best) {
        candidate = kToolkitDir + rest;
        haveCandidate = true;
        best = rest.size();
      }
    }
    if (StartsWithNoCase(path, root)) {
      std::string rest = path.substr(root.size());
      if (rest.size() < best) {
        candidate = kEwDir + rest;
        haveCandidate = true;
      }
    }
  }
  return haveCandidate ? candidate : path;
}

bool MakeRelativePath(const std::string& path, const std::string& base, std::string* relative) {
  if (path.empty() || base.empty()) return false;
  // Folding keeps every lead byte in place, so the folded texts split into the same characters.
  const std::string foldedPath = UpperAscii(path), foldedBase = UpperAscii(base);
  size_t i = 0;
  size_t lastSeparator = std::string::npos;
  while (i < path.size() && i < base.size()) {
    size_t next = NextAnsiChar(foldedPath, i);
    if (next != NextAnsiChar(foldedBase, i) || foldedPath.compare(i, next - i, foldedBase, i, next - i) != 0) break;
    if (path[i] == '\\') lastSeparator = i;
    i = next;
  }
  if (lastSeparator == std::string::npos) return false;
  size_t keep = lastSeparator + 1;  // start of the path's part that is kept
  if (i == path.size() && i < base.size() && base[i] == '\\') {
    keep = path.size();
    ++i;
  }
  size_t ups = 0;
  for (size_t j = i; j < base.size(); j = NextAnsiChar(base, j))
    if (base[j] == '\\') ++ups;
  std::string result;
  result.reserve(ups * 3 + path.size() - keep);
  for (size_t k = 0; k < ups; ++k) result += "..\\";
  result.append(path, keep, std::string::npos);
  *relative = std::move(result);
  return true;
}

std::string ResolveExistingPath(const std::string& path, const std::string& toolkitRoot,
                                const std::string& projectDirectory) {
  std::string full = FullPath(ExpandPathMacros(path, toolkitRoot, projectDirectory));
  return PathExists(full) ? full : std::string();
}

std::string JoinProjectPath(const std::string& directory, const std::string& path) {
  if (path.find(':') != std::string::npos) return path;
  return FullPath(directory + "\\" + path);
}

std::string ProjectRelativePath(const std::string& path) {
  const std::string& directory = ProjectDirectory();
  if (directory.empty() || !IsAbsolutePath(path)) return path;
  std::string full = FullPath(path);
  if (!StartsWithNoCase(full, directory)) return path;
  return full.substr(directory.size());
}

std::string FullPath(const std::string& path) { return FullPathName(path.c_str()); }

bool IsAbsolutePath(const std::string& path) {
  if (path.empty() || path[0] == '.') return false;
  if (path[0] == '/' || path[0] == '\\') return true;
  return path.find(':') != std::string::npos;
}

bool FileExists(const std::string& path) { return IsAbsolutePath(path) && FileOpens(path, false); }

void SplitPath(const std::string& path, std::string* directory, std::string* name) {
  size_t cut = FindLastAnsiOf(path, "\\/");
  if (cut == std::string::npos) {
    directory->clear();
    *name = path;
    return;
  }
  *directory = path.substr(0, cut + 1);
  *name = path.substr(cut + 1);
}

void SplitFileName(const std::string& path, std::string* base, std::string* extension) {
  std::string directory, name;
  SplitPath(path, &directory, &name);
  size_t dot = FindLastAnsiOf(name, ".");
  if (dot == std::string::npos) {
    *base = name;
    extension->clear();
    return;
  }
  *base = name.substr(0, dot);
  *extension = name.substr(dot + 1);
}

std::vector<std::string> SplitList(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    if (!text.empty()) pieces.push_back(text);
    return pieces;
  }
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = FindAnsiText(text, separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  return pieces;
}

std::vector<std::string> SplitAtAny(const std::string& text, const std::string& separators) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = FindFirstAnsiOf(text, separators.c_str(), start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end == text.size() ? end : NextAnsiChar(text, end);
  }
  return pieces;
}

std::string JoinList(const std::vector<std::string>& list, const std::string& separator) {
  std::string text;
  if (list.empty()) return text;
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    if (list[i].empty()) continue;
    text += list[i];
    text += separator;
  }
  text += list.back();
  return text;
}

std::string ModuleDirectory() {
  static std::string directory;
  if (directory.empty()) directory = BeforeLastBackslash(OwnModuleFileName());
  return directory;
}

std::string HostDirectory() { return BeforeLastBackslash(ModuleDirectory()); }

std::string FormatNameNumber(const std::string& name, int number) {
  return "[" + name + ", " + std::to_string(number) + "]";
}
