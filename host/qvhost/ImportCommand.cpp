// import: a new project from an IAR Embedded Workbench project file, through ImportProject.
#include "Commands.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "FileIO.h"
#include "ImportDryRun.h"
#include "ImportWarnings.h"
#include "ProjectRun.h"
#include "ProjectTree.h"
#include "SharedObjects.h"
#include "win32/AnsiChars.h"

#include <windows.h>

#include <set>
#include <vector>

#include "settings/ConfigurationName.h"

namespace {

// The file name of path without its extension, and the extension after the last ".".
void SplitName(const std::string& path, std::string* title, std::string* extension) {
  size_t slash = FindLastAnsiOf(path, "\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = FindLastAnsiOf(name, ".");
  *title = dot == std::string::npos ? name : name.substr(0, dot);
  *extension = dot == std::string::npos ? "" : name.substr(dot + 1);
}

// The names of folder's subfolders.
std::vector<std::string> Subfolders(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE listing = FindFirstFileA((folder + "*").c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) names.push_back(found.cFileName);
  } while (FindNextFileA(listing, &found));
  FindClose(listing);
  return names;
}

std::set<std::string> Folded(const std::vector<std::string>& names) {
  std::set<std::string> folded;
  for (const std::string& name : names) folded.insert(LowerAscii(name));
  return folded;
}

// The configuration folders an import run creates in the project folder. Unless the run succeeds
// and keeps them, every one of them that is still empty is removed when this object goes, also when
// the run ends in an exception; folders that existed before the run are never touched. A Ctrl+C
// that ends the run before its project file is saved removes the empty folders that are new
// since the run began (it cannot read the tree the plug-in is filling meanwhile).
class NewConfigurationFolders {
 public:
  explicit NewConfigurationFolders(const std::string& projectFolder)
      : folder_(projectFolder), before_(Folded(Subfolders(projectFolder))), undo_(RemoveNewOnInterruption, this) {}
  NewConfigurationFolders(const NewConfigurationFolders&) = delete;
  NewConfigurationFolders& operator=(const NewConfigurationFolders&) = delete;
  ~NewConfigurationFolders() {
    for (const std::string& f : created_) RemoveDirectoryA(f.c_str());  // refuses a folder that holds anything
  }

  // Notes the folders of root's configurations that exist now and did not before.
  void Note(CXmlElement* root) {
    for (const std::string& name : ConfigurationNames(root)) {
      if (!IsValidConfigurationName(name) || before_.count(LowerAscii(name))) continue;
      if (DirectoryExists(folder_ + name)) created_.insert(folder_ + name);
    }
  }
  void Keep() { created_.clear(); }

 private:
  static void RemoveNewOnInterruption(void* context) {
    const NewConfigurationFolders* self = static_cast<const NewConfigurationFolders*>(context);
    for (const std::string& name : Subfolders(self->folder_))
      if (!self->before_.count(LowerAscii(name))) RemoveDirectoryA((self->folder_ + name).c_str());  // empty ones only
  }

  const std::string folder_;
  const std::set<std::string> before_;  // ASCII letters folded
  std::set<std::string> created_;
  InterruptionUndo undo_;
};

}  // namespace

int RunImport(const Arguments& args) {
  std::string ewp = AbsolutePath(args.positional[0]);
  if (ewp.empty() || !FileExists(ewp)) return Refuse(kExitRefused, "no such file: " + args.positional[0]);
  std::string title, extension;
  SplitName(ewp, &title, &extension);
  // File paths in the project are relative to the .ewp's folder, so the project file lives there.
  std::string project = args.Has("project") ? AbsolutePath(args.Value("project")) : FolderOf(ewp) + title + ".qvproj";
  if (!EqualsNoCase(FolderOf(project), FolderOf(ewp)))
    return Refuse(kExitRefused, "the project file must be in the folder of " + ewp + ", as its file paths are relative to it");
  const bool dryRun = args.Has("dry-run");  // imports as usual, prints what it made, writes nothing
  if (FileExists(project) && !args.force && !dryRun)
    return Refuse(kExitRefused, project + " exists already (--force replaces it)");

  HostSession& s = Session();
  std::string error;
  if (!s.LoadPlugin(&error)) return Refuse(kExitFailed, error);
  int code = s.CreateProject(project, args.Value("profile"), &error);
  if (code != kExitDone) return AbandonProjectRun(Refuse(code, error));
  NewConfigurationFolders folders(FolderOf(ewp));
  const char* current = nullptr;
  {
    FolderMakerScope making;
    current = s.plugin->ImportProject(s.Root(), ewp.c_str());
  }
  folders.Note(s.Root());
  if (!current) {
    // The plug-in has said why; it refuses anything but an .ewp name outright.
    code = extension == "ewp" ? kExitFailed : kExitRefused;
    return AbandonProjectRun(Refuse(code, "the import of " + ewp + " failed; no project was written"));
  }
  std::vector<std::string> names = ConfigurationNames(s.Root());
  if (names.empty()) return AbandonProjectRun(Refuse(kExitFailed, ewp + " has no configurations; no project was written"));
  std::string active = names.front();
  for (const std::string& n : names)
    if (n == current) active = n;
  s.document.host.activeConfiguration = active;
  {
    FolderMakerScope making;
    s.plugin->SetActiveConfiguration(s.Root(), active.c_str());
  }
  folders.Note(s.Root());
  WarnOfSharedObjects(s.Root());
  if (dryRun) {
    PrintImportSummary(ewp, s.Root());
    PrintLine("dry run: no project was written");
    return AbandonProjectRun(kExitDone);  // the configuration folders the import made go again
  }
  size_t files = AllFiles(s.Root()).size();
  const std::string warning = QuestionMarkNamesWarning(s.Root());
  code = FinishProjectRun(kExitDone);
  if (code == kExitDone) folders.Keep();
  if (code == kExitDone)
    PrintLine("imported " + std::to_string(names.size()) + " configurations and " + std::to_string(files) +
              " files into " + project + "; active configuration " + active);
  if (code == kExitDone && !warning.empty()) PrintReason(warning);
  return code;
}
