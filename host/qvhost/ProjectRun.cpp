#include "ProjectRun.h"

#include <windows.h>

#include <vector>

#include "BuildState.h"
#include "Console.h"
#include "FileIO.h"
#include "ProjectTree.h"

int Refuse(int code, const std::string& reason) {
  PrintReason(reason);
  return code;
}

bool LocateProjectFile(const Arguments& args, std::string* path, std::string* error) {
  if (args.Has("project")) {
    *path = args.Value("project");
    return true;
  }
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA("*.qvproj", &data);
  std::vector<std::string> found;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) found.push_back(data.cFileName);
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  if (found.size() == 1) {
    *path = found[0];
    return true;
  }
  if (found.empty()) {
    *error = "no project given (-p FILE) and no .qvproj file in the current folder";
  } else {
    *error = "several .qvproj files in the current folder; choose one with -p FILE:";
    for (const std::string& f : found) *error += " " + f;
  }
  return false;
}

int OpenProjectRun(const Arguments& args, ProjectAccess access) {
  std::string path, error;
  if (!LocateProjectFile(args, &path, &error)) return Refuse(kExitRefused, error);
  HostSession& s = Session();
  if (!s.LoadPlugin(&error)) return Refuse(kExitFailed, error);
  int code = s.OpenProject(path, args.Value("config"), access, &error);
  if (code != kExitDone) {
    s.Close();
    return Refuse(code, error);
  }
  return kExitDone;
}

int OpenProjectFileRun(const Arguments& args, CXmlElement** file, ProjectAccess access) {
  int code = OpenProjectRun(args, access);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  std::string error;
  *file = FindFile(s.Root(), s.ProjectDirectory(), args.positional[0], &error);
  if (!*file) return AbandonProjectRun(Refuse(kExitRefused, error));
  return kExitDone;
}

int FinishProjectRun(int code, CBuildState* afterSave) {
  std::string error;
  HostSession& s = Session();
  if (!s.SaveIfChanged(&error)) {
    PrintReason(error);
    code = kExitFailed;
  } else if (afterSave) {
    afterSave->CommitAfterSave();
  }
  s.Close();
  return code;
}

int Done(const std::string& line) {
  PrintLine(line);
  return FinishProjectRun(kExitDone);
}

int AbandonProjectRun(int code) {
  Session().Close();
  return code;
}

std::vector<std::string> Enumerate(const char* source) {
  std::vector<std::string> items;
  PluginInterface* p = Session().plugin;
  std::vector<char> buffer(32768);
  int size = static_cast<int>(buffer.size());
  // The bound only guards against an enumeration that never ends.
  for (int restart = 1; items.size() < 1000000; restart = 0) {
    buffer[0] = 0;
    int more = source ? p->EnumFileDependencies(source, buffer.data(), size, restart)
                      : p->EnumIncludePaths(buffer.data(), size, restart);
    if (!more) break;
    buffer[size - 1] = 0;
    items.push_back(buffer.data());
  }
  return items;
}

void RefreshHeaderChildren() {
  HostSession& s = Session();
  for (CXmlElement* file : AllFiles(s.Root())) {
    if (!IsSourceType(FileTypeOf(file))) continue;
    std::string source = SourcePath(s.ProjectDirectory(), file);
    if (ReplaceHeaders(file, Enumerate(source.c_str()))) s.changed = true;
  }
}
