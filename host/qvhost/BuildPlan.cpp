#include "BuildPlan.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "ConsoleGuards.h"
#include "FileIO.h"
#include "HostSession.h"
#include "ProjectFile.h"
#include "runner/ProcessRunner.h"

namespace {

const char kPlanOption[] = "--build-plan";

// One argument for CreateProcess: quoted, with the backslashes before a quote doubled.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  size_t slashes = 0;
  for (char c : s) {
    if (c == '\\') {
      ++slashes;
    } else {
      if (c == '"') out.append(slashes + 1, '\\');
      slashes = 0;
    }
    out += c;
  }
  out.append(slashes, '\\');
  return out + "\"";
}

// Whether a "Compiling "/"Assembling " line was written in text.
bool AnnouncesCompile(const std::string& text) {
  for (const char* word : {"Compiling ", "Assembling "}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
      if (at == 0 || text[at - 1] == '\n') return true;
  }
  return false;
}

// The plan file: per tool its kind letter, folder and command line, each ended by a zero byte.
std::string FormatPlan(const std::vector<PlannedTool>& plan) {
  std::string data;
  for (const PlannedTool& t : plan) {
    data += t.kind == PlannedTool::kCompile ? 'C' : t.kind == PlannedTool::kUserCommand ? 'U' : 'O';
    data += '\0';
    data += t.folder;
    data += '\0';
    data += t.commandLine;
    data += '\0';
  }
  return data;
}

bool ParsePlan(const std::string& data, std::vector<PlannedTool>* plan) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (size_t at; (at = data.find('\0', from)) != std::string::npos; from = at + 1) fields.push_back(data.substr(from, at - from));
  if (from != data.size() || fields.size() % 3) return false;
  for (size_t i = 0; i < fields.size(); i += 3) {
    PlannedTool t;
    t.kind = fields[i] == "C" ? PlannedTool::kCompile : fields[i] == "U" ? PlannedTool::kUserCommand : PlannedTool::kOther;
    t.folder = fields[i + 1];
    t.commandLine = fields[i + 2];
    plan->push_back(t);
  }
  return true;
}

struct PlanFiles {
  std::string project, plan;
};

// An interrupted run leaves neither file in the project folder.
void RemovePlanFiles(void* context) {
  const PlanFiles* files = static_cast<const PlanFiles*>(context);
  DeleteFileA(files->project.c_str());
  DeleteFileA(files->plan.c_str());
}

}  // namespace

bool PlanBuild(int rebuild, std::vector<PlannedTool>* plan) {
  HostSession& s = Session();
  std::string text, error;
  if (!FormatProjectFile(s.document, &text, &error)) return false;
  // Beside the project, so that its paths mean the same; a name no command takes for a project.
  std::string stem = s.ProjectFilePath() + ".plan~" + std::to_string(GetCurrentProcessId());
  PlanFiles files = {stem, stem + "-out"};
  const std::string& project = files.project;
  const std::string& planFile = files.plan;
  InterruptionUndo undo(RemovePlanFiles, &files);
  if (!ReplaceFileAtomically(project, text, &error)) return false;
  std::string command = Quote(ProgramFolder() + "qvhost.exe") + " " + kPlanOption + " " + std::to_string(rebuild ? 1 : 0) +
                        " " + Quote(planFile) + " -p " + Quote(project) + " --config " + Quote(s.ActiveName());
  std::string output;
  int exitCode = -1;
  CProcessRunner runner;
  bool ran = runner.Run(command, s.ProjectDirectory().c_str(), output, &exitCode) == 1;
  std::string data;
  bool ok = ran && exitCode == 0 && ReadWholeFile(planFile, &data, &error) && ParsePlan(data, plan);
  RemovePlanFiles(&files);
  if (!ok) plan->clear();
  return ok;
}

bool IsBuildPlanRun(int argc, char** argv) { return argc >= 2 && strcmp(argv[1], kPlanOption) == 0; }

int RunBuildPlan(int argc, char** argv) {
  if (argc != 8 || strcmp(argv[4], "-p") || strcmp(argv[6], "--config")) return kExitRefused;
  int rebuild = atoi(argv[2]);
  std::string planFile = argv[3];
  HostSession& s = Session();
  std::string error;
  KeepDialogsOffScreen();
  if (!s.LoadPlugin(&error)) return kExitFailed;
  if (s.OpenProject(argv[5], argv[7], ProjectAccess::kRead, &error) != kExitDone) {
    s.Close();
    return kExitFailed;
  }
  s.recordToolsOnly = true;
  s.quietOutput = true;
  s.plugin->BuildProject(rebuild);
  std::vector<PlannedTool> plan;
  size_t seen = 0;  // the output written before the previous tool that had an output buffer
  for (const RecordedTool& r : s.recordedTools) {
    PlannedTool t;
    t.commandLine = r.commandLine;
    t.folder = r.folder;
    if (!r.wantsOutput) t.kind = PlannedTool::kUserCommand;
    else if (AnnouncesCompile(s.capturedOutput.substr(seen, r.outputAt - seen))) t.kind = PlannedTool::kCompile;
    if (r.wantsOutput) seen = r.outputAt;
    plan.push_back(t);
  }
  s.Close();  // never saved
  std::string data = FormatPlan(plan);
  return ReplaceFileAtomically(planFile, data, &error) ? kExitDone : kExitFailed;
}
