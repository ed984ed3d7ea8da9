// build, rebuild, compile, clean.
#include "Commands.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "ProjectRun.h"
#include "ProjectTree.h"
#include "settings/ConfigurationName.h"

namespace {

int Build(const Arguments& args, int rebuild) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  int done = 0;
  {
    StopGuard guard;
    done = s.plugin->BuildProject(rebuild);
  }
  RefreshHeaderChildren();
  if (!s.buildStarted) code = Refuse(kExitRefused, "the plug-in refused to build (see its message above)");
  else if (StopGuard::Stopped()) code = Refuse(kExitFailed, "the build was stopped");
  else if (!done) code = Refuse(kExitFailed, "the build failed");
  return FinishProjectRun(code);
}

}  // namespace

int RunBuild(const Arguments& args) { return Build(args, 0); }
int RunRebuild(const Arguments& args) { return Build(args, 1); }

int RunCompile(const Arguments& args) {
  CXmlElement* file = nullptr;
  int code = OpenProjectFileRun(args, &file);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  int attempted = 0;
  {
    StopGuard guard;
    attempted = s.plugin->CompileFile(file);
  }
  RefreshHeaderChildren();
  if (!attempted) code = Refuse(kExitRefused, "the plug-in refused to compile " + args.positional[0] + " (see its message above)");
  else if (StopGuard::Stopped()) code = Refuse(kExitFailed, "the compile was stopped");
  else if (s.lastResultErrors != 0) code = Refuse(kExitFailed, "the compile failed");
  return FinishProjectRun(code);
}

int RunClean(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  s.plugin->CleanProject();
  // The plug-in cleans nothing without a configuration whose name is a folder name, and has said so.
  if (!FindConfiguration(s.Root(), s.ActiveName()))
    return FinishProjectRun(Refuse(kExitFailed, "the project has no configuration; nothing was cleaned"));
  if (!IsValidConfigurationName(s.ActiveName()))
    return FinishProjectRun(Refuse(kExitFailed, "the clean failed: configuration name \"" + s.ActiveName() +
                                                    "\" is not a folder name; nothing was cleaned"));
  PrintLine("cleaned the build output of configuration " + s.ActiveName());
  return FinishProjectRun(kExitDone);
}
