// file add/remove, group add/remove, exclude/include: the host edits its tree and reports each new
// element through ElementAdded and each removal, before it happens, through ProjectChanged.

#include "Commands.h"
#include "Console.h"
#include "FileIO.h"
#include "ProjectRun.h"
#include "ProjectTree.h"
#include "SharedObjects.h"
#include "win32/AnsiChars.h"

namespace {

// Neither marks the project changed nor tells the plug-in about a Files element made here; a
// caller that then adds something beneath it does the marking.
CXmlElement* EnsureFilesElement(CXmlElement* root) {
  CXmlElement* files = FilesElement(root);
  if (!files) {
    files = new CXmlElement("Files");
    root->AppendChild(files);
  }
  return files;
}

// The host creates a child and tells the plug-in.
CXmlElement* AddChild(CXmlElement* parent, const char* tag, const std::string& name) {
  CXmlElement* e = new CXmlElement(tag);
  e->SetAttribute("Name", name.c_str());
  // The name is set and the element linked before the notice, so the plug-in finds it named and in
  // its place in the tree.
  parent->AppendChild(e);
  Session().changed = true;
  Session().plugin->ElementAdded(e);
  return e;
}

// e must have a parent, and its pointer travels in the notice as an integer. The notice goes out
// while e is still linked and alive; after the delete the pointer is dead, so callers copy what
// they want to print first.
void RemoveWithNotice(CXmlElement* e) {
  HostSession& s = Session();
  s.plugin->ProjectChanged(PC_ELEMENT_REMOVING, reinterpret_cast<uintptr_t>(e));
  e->parent->RemoveChild(e);
  delete e;
  s.changed = true;
}

// Splits a group path at its last separator, of either kind, after dropping trailing ones:
// "Drivers/Uart/" sets *last to "Uart" and returns "Drivers", "Uart" alone returns an empty
// parent, and "/" leaves both empty, which RunGroupAdd refuses.
std::string ParentPath(const std::string& path, std::string* last) {
  std::string p = path;
  while (EndsWithAnsiChar(p, '/') || EndsWithAnsiChar(p, '\\')) p.pop_back();
  size_t slash = FindLastAnsiOf(p, "/\\");
  *last = slash == std::string::npos ? p : p.substr(slash + 1);
  return slash == std::string::npos ? "" : p.substr(0, slash);
}

// treePath must already use backslashes: just the stored path is converted before the comparison,
// which ignores case. A file without RelativePath compares as an empty text.
bool HoldsPath(CXmlElement* root, const std::string& treePath) {
  for (CXmlElement* f : AllFiles(root)) {
    const char* rp = f->Attribute("RelativePath");
    std::string have = rp ? rp : "";
    ReplaceAnsiChar(&have, '/', '\\');
    if (EqualsNoCase(have, treePath)) return true;
  }
  return false;
}

// The file or group that exclude and include act on.
CXmlElement* Target(const Arguments& args, std::string* label, std::string* error) {
  HostSession& s = Session();
  if (args.Has("group")) {
    if (!args.positional.empty()) {
      *error = "give either a file or --group GROUP";
      return nullptr;
    }
    std::string group = args.Value("group");
    CXmlElement* g = FindGroup(s.Root(), group);
    // FindGroup can yield the Files element itself, which holds the groups but is not one, so it
    // counts as not found.
    if (!g || g->HasTag("Files")) {
      *error = "the project has no group " + group;
      return nullptr;
    }
    *label = "group " + group;
    return g;
  }
  if (args.positional.size() != 1) {
    *error = "give a file or --group GROUP";
    return nullptr;
  }
  CXmlElement* f = FindFile(s.Root(), s.ProjectDirectory(), args.positional[0], error);
  if (f) *label = f->Attribute("RelativePath");
  return f;
}

// Works in the active configuration only. Excluding main.c in Debug for the first time adds a
// FileConfig child named Debug with incBuild "0"; including it later turns the same child's value
// to "1" and keeps the child. A group gets a FilterConfig child instead.
int SetBuilt(const Arguments& args, bool built) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  std::string label, error;
  CXmlElement* target = Target(args, &label, &error);
  if (!target) return AbandonProjectRun(Refuse(kExitRefused, error));
  std::string configuration = s.ActiveName();
  CXmlElement* child = ConfigChild(target, configuration);
  const char* value = built ? "1" : "0";
  // Without a child there is nothing to undo, so an include writes nothing; only an exclusion has
  // to create one.
  if (!child && !built) child = AddChild(target, target->HasTag("File") ? "FileConfig" : "FilterConfig", configuration);
  if (child) {
    const char* old = child->Attribute("incBuild");
    if (!old || std::string(old) != value) {
      child->SetAttribute("incBuild", value);
      s.changed = true;
    }
  }
  // The LocalConfigure marks follow the project's active configuration.
  const std::string& stored = s.document.host.activeConfiguration;
  s.plugin->ProjectChanged(PC_ACTIVE_CONFIGURATION, reinterpret_cast<uintptr_t>(stored.c_str()));
  std::string line = std::string(built ? "included " : "excluded ") + label + (built ? " in " : " from ") +
                     "configuration " + configuration;
  const CXmlElement* through = nullptr;
  // An include switches the target's own value only; a group above it may still exclude it, and
  // the answer then names that group.
  if (built && IsExcludedIn(target, configuration, &through))
    line += "; it stays excluded through group " + std::string(through->Attribute("Name") ? through->Attribute("Name") : "");
  return Done(line);
}

}  // namespace

int RunFileAdd(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  CXmlElement* parent = EnsureFilesElement(s.Root());
  if (args.Has("group")) {
    parent = FindGroup(s.Root(), args.Value("group"));
    if (!parent) return AbandonProjectRun(Refuse(kExitRefused, "the project has no group " + args.Value("group")));
  }
  std::string path = TreePath(s.ProjectDirectory(), args.positional[0]);
  if (path.empty()) return AbandonProjectRun(Refuse(kExitRefused, "not a usable path: " + args.positional[0]));
  if (HoldsPath(s.Root(), path)) return AbandonProjectRun(Refuse(kExitRefused, "the project already has " + path));
  CXmlElement* file = new CXmlElement("File");
  file->SetAttribute("Name", path.c_str());
  file->SetAttribute("RelativePath", path.c_str());
  parent->AppendChild(file);
  s.changed = true;
  s.plugin->ElementAdded(file);
  WarnOfSharedObjects(s.Root(), file);
  std::string full = SourcePath(s.ProjectDirectory(), file);
  std::string notes = FileExists(full) ? "" : " (no such file yet: " + full + ")";
  // A file outside the project folder is kept by its absolute path: the project does not carry it along.
  if (path.find(':') != std::string::npos) notes += " (outside the project folder; kept as an absolute path)";
  return Done("added " + path + notes);
}

int RunFileRemove(const Arguments& args) {
  CXmlElement* file = nullptr;
  int code = OpenProjectFileRun(args, &file);
  if (code != kExitDone) return code;
  std::string path = file->Attribute("RelativePath");
  RemoveWithNotice(file);
  return Done("removed " + path);
}

int RunGroupAdd(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  std::string name;
  std::string parentPath = ParentPath(args.positional[0], &name);
  EnsureFilesElement(s.Root());
  CXmlElement* parent = FindGroup(s.Root(), parentPath);
  if (!parent) return AbandonProjectRun(Refuse(kExitRefused, "the project has no group " + parentPath));
  if (name.empty()) return AbandonProjectRun(Refuse(kExitRefused, "a group needs a name"));
  // Only direct children of the parent are compared, and case counts: Drivers/Uart and Boot/Uart
  // can both exist, and so can Uart and uart.
  for (CXmlElement* g = parent->FirstChild("Filter"); g; g = g->NextSibling("Filter"))
    if (g->Attribute("Name") && name == g->Attribute("Name"))
      return AbandonProjectRun(Refuse(kExitRefused, "the project already has a group " + args.positional[0]));
  AddChild(parent, "Filter", name);
  return Done("added group " + args.positional[0]);
}

int RunGroupRemove(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  CXmlElement* group = FindGroup(s.Root(), args.positional[0]);
  if (!group || group->HasTag("Files"))
    return AbandonProjectRun(Refuse(kExitRefused, "the project has no group " + args.positional[0]));
  // One notice covers the group; the host sends none for the files and groups inside it.
  RemoveWithNotice(group);
  return Done("removed group " + args.positional[0] + " and everything in it");
}

int RunExclude(const Arguments& args) { return SetBuilt(args, false); }
int RunInclude(const Arguments& args) { return SetBuilt(args, true); }
