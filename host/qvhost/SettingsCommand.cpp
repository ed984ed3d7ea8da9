// settings: the plug-in's settings sheet on the active configuration, a file or a group. The sheet
// is modal and owned by a hidden main window; the project is saved when the plug-in changed the tree.
#include <cstring>

#include "Commands.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "DisplaySession.h"
#include "MainWindow.h"
#include "ProjectRun.h"
#include "ProjectTree.h"
#include "SheetButtons.h"

namespace {

// The file types whose files have a sheet: C (1), assembler (2) and C++ (3). Other files, and
// files whose FileType is no such number, open no window in the plug-in.
bool HasSheet(const CXmlElement* file) {
  int type = 0;
  file->AttributeInt("FileType", &type);
  return type == 1 || type == 2 || type == 3;
}

bool HasConfiguration(const CXmlElement* root) {
  const CXmlElement* list = root ? root->FirstChild("Configurations") : nullptr;
  return list && list->FirstChild("Configuration");
}

// The element the sheet opens on: the root (the active configuration), a file or a group.
CXmlElement* Target(const Arguments& args, std::string* label, std::string* error) {
  HostSession& s = Session();
  if (args.Has("file") && args.Has("group")) {
    *error = "give either --file RELPATH or --group NAME";
    return nullptr;
  }
  if (args.Has("file")) {
    CXmlElement* f = FindFile(s.Root(), s.ProjectDirectory(), args.Value("file"), error);
    if (f) *label = std::string("file ") + (f->Attribute("RelativePath") ? f->Attribute("RelativePath") : "");
    return f;
  }
  if (args.Has("group")) {
    CXmlElement* g = FindGroup(s.Root(), args.Value("group"));
    if (!g || !g->HasTag("Filter")) {
      *error = "the project has no group " + args.Value("group");
      return nullptr;
    }
    *label = "group " + args.Value("group");
    return g;
  }
  *label = "configuration " + s.ActiveName();
  return s.Root();
}

}  // namespace

int RunSettings(const Arguments& args) {
  // Before anything is opened or locked: without a display there is nothing to show.
  MainWindow window;
  if (!window.Create()) return Refuse(kExitFailed, NoWindowReason("settings"));
  Session().mainWindow = window.hwnd();

  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  if (!HasConfiguration(s.Root()))
    return AbandonProjectRun(Refuse(kExitRefused, "the project has no configuration; add one with qvhost config add NAME"));
  std::string label, error;
  CXmlElement* target = Target(args, &label, &error);
  if (!target) return AbandonProjectRun(Refuse(kExitRefused, error));
  if (target->HasTag("File") && !HasSheet(target)) {
    const char* type = target->Attribute("FileType");
    return AbandonProjectRun(Refuse(kExitRefused, label + " has no settings to edit: only C, C++ and assembler files "
                                                          "(FileType 1, 3, 2) have them, and its FileType is " +
                                                          (type ? "\"" + std::string(type).substr(0, 40) + (strlen(type) > 40 ? "...\"" : "\"") : std::string("missing"))));
  }

  // Only the sheet and what it opens show; messages while the project opened went to the output.
  AllowDialogs();
  SheetButtonWatch watch(window.hwnd());
  int result = s.plugin->EditSettings(target);
  if (result < 0) return FinishProjectRun(Refuse(kExitRefused, "the plug-in found no IAR settings in configuration " +
                                                                   s.ActiveName() + " (IAR_GENERAL is missing)"));
  if (result == 1) return Done("changed the settings of " + label);
  bool written = s.DiffersFromFile();
  if (watch.Last() == SheetEnd::kOk)
    return Done(written ? "confirmed the settings of " + label +
                              " with OK: no setting changed; the project file keeps what the plug-in recorded "
                              "on the way (its local-settings mark)"
                        : "confirmed the settings of " + label + " with OK: nothing changed");
  if (written) return Done("kept the settings applied to " + label + " before the sheet was cancelled");
  return Done("closed the settings of " + label + " without a change");
}
