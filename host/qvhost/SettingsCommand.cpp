// settings: the plug-in's settings sheet on the active configuration, a file or a group. The sheet
// is modal and owned by a hidden main window; the project is saved when the plug-in changed the tree.
#include "Commands.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "MainWindow.h"
#include "ProjectRun.h"
#include "ProjectTree.h"

namespace {

const char* const kNoDisplay =
    "settings needs a display to show its window, and there is none (no DISPLAY, or the X server "
    "cannot be reached); run it on a desktop or under xvfb-run";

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
  if (!window.Create()) return Refuse(kExitFailed, kNoDisplay);
  Session().mainWindow = window.hwnd();

  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  if (!HasConfiguration(s.Root()))
    return AbandonProjectRun(Refuse(kExitRefused, "the project has no configuration; add one with qvhost config add NAME"));
  std::string label, error;
  CXmlElement* target = Target(args, &label, &error);
  if (!target) return AbandonProjectRun(Refuse(kExitRefused, error));

  // Only the sheet and what it opens show; messages while the project opened went to the output.
  AllowDialogs();
  int result = s.plugin->EditSettings(target);
  if (result < 0) return FinishProjectRun(Refuse(kExitRefused, "the plug-in found no IAR settings in configuration " +
                                                                   s.ActiveName() + " (IAR_GENERAL is missing)"));
  if (result == 1) return Done("changed the settings of " + label);
  if (s.DiffersFromFile()) return Done("kept the settings applied to " + label + " before the sheet was cancelled");
  return Done("closed the settings of " + label + " without a change");
}
