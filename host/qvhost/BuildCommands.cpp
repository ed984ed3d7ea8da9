// build, rebuild, compile, clean.
#include <windows.h>

#include <cstdlib>

#include "BuildPlan.h"
#include "BuildState.h"
#include "Commands.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "PreRuns.h"
#include "ProjectRun.h"
#include "ProjectTree.h"
#include "settings/ConfigurationName.h"

namespace {

const int kMaxJobs = 256;

// -j N, by default the number of processors; 0 with the reason printed when N is not a count.
int JobCount(const Arguments& args) {
  if (!args.Has("jobs")) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    int n = static_cast<int>(info.dwNumberOfProcessors);
    return n < 1 ? 1 : n > kMaxJobs ? kMaxJobs : n;
  }
  const std::string text = args.Value("jobs");
  char* end = nullptr;
  long n = strtol(text.c_str(), &end, 10);
  if (text.empty() || *end || n < 1 || n > kMaxJobs) {
    PrintReason("-j needs a number of jobs from 1 to " + std::to_string(kMaxJobs) + ", not '" + text + "'");
    return 0;
  }
  return static_cast<int>(n);
}

int Build(const Arguments& args, int rebuild) {
  int jobs = JobCount(args);
  if (!jobs) return kExitRefused;
  int code = OpenProjectRun(args);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  s.showToolCommands = args.Has("verbose");
  bool progress = OutputIsTerminal();
  // The build state's flags come first and the plan last before the build, so that the plan sees
  // the project as the build will. A Ctrl+C meanwhile interrupts the command, as one before the
  // build does.
  CBuildState state(s, true);
  std::vector<PlannedTool> plan;
  bool planned = (jobs > 1 || progress) && PlanBuild(rebuild, &plan);
  int done = 0;
  {
    StopGuard guard;
    if (planned) {
      if (progress)
        for (const PlannedTool& t : plan) s.progressTotal += t.kind == PlannedTool::kCompile;
      StartPreRuns(plan, jobs);
    }
    s.buildState = &state;
    done = s.plugin->BuildProject(rebuild);
    s.buildState = nullptr;
    EndPreRuns();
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
  s.showToolCommands = args.Has("verbose");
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
