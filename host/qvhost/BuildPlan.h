// The tools a build is about to run, worked out before it starts: another qvhost process loads the
// project as this run holds it (any change made before the build included) and runs the plug-in's
// build with HostRunTool only recording, so this run's plug-in, its dependency table and the
// project keep what a real build gives them. Nothing runs and nothing is saved in that process.
#pragma once
#include <string>
#include <vector>

struct PlannedTool {
  enum Kind { kCompile, kUserCommand, kOther } kind = kOther;
  std::string commandLine;
  std::string folder;
};

// The tools BuildProject(rebuild) would run now, in order. False when the plan could not be made
// (the build then runs without one).
bool PlanBuild(int rebuild, std::vector<PlannedTool>* plan);

// The planning process: "qvhost --build-plan REBUILD PLANFILE -p PROJECT [--config NAME]".
bool IsBuildPlanRun(int argc, char** argv);
int RunBuildPlan(int argc, char** argv);
