// build, rebuild, compile, clean.
#include "BuildState.h"
#include "Commands.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "ProjectRun.h"
#include "ProjectTree.h"

namespace {

int Build(const Arguments& args, int rebuild) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  int done = 0;
  CBuildState state(s, true);
  {
    StopGuard guard;
    s.buildState = &state;
    done = s.plugin->BuildProject(rebuild);
    s.buildState = nullptr;
  }
  state.EntryPointReturned(StopGuard::Stopped());
  RefreshHeaderChildren();
  if (!s.buildStarted) code = Refuse(kExitRefused, "the plug-in refused to build (see its message above)");
  else if (StopGuard::Stopped()) code = Refuse(kExitFailed, "the build was stopped");
  else if (!done) code = Refuse(kExitFailed, "the build failed");
  return FinishProjectRun(code, &state);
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
  CBuildState state(s, false);
  {
    StopGuard guard;
    s.buildState = &state;
    attempted = s.plugin->CompileFile(file);
    s.buildState = nullptr;
  }
  state.EntryPointReturned(StopGuard::Stopped());
  RefreshHeaderChildren();
  if (!attempted) code = Refuse(kExitRefused, "the plug-in refused to compile " + args.positional[0] + " (see its message above)");
  else if (StopGuard::Stopped()) code = Refuse(kExitFailed, "the compile was stopped");
  else if (s.lastResultErrors != 0) code = Refuse(kExitFailed, "the compile failed");
  return FinishProjectRun(code, &state);
}

int RunClean(const Arguments& args) {
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  Session().plugin->CleanProject();
  PrintLine("cleaned the build output of configuration " + Session().ActiveName());
  return FinishProjectRun(kExitDone);
}
