// Runs qvhost.exe as a process, in a workspace of its own: a private copy of the stage's host
// programs (so its preferences and registry-free toolchain state are the test's own), the sample
// project copied in, and the simulated toolkit of the shared stage.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

// A text of the plug-in in the language it was built in (the English build defines OSTREVIN_ENGLISH).
#ifdef OSTREVIN_ENGLISH
inline const char* PluginText(const char*, const char* english) { return english; }
#else
inline const char* PluginText(const char* chinese, const char*) { return chinese; }
#endif
// The corrupt-file message of a refused import.
inline const char* CorruptProjectText() { return PluginText("工程文件错误", "project file is corrupt"); }
// The settings sheet's title on the configuration Debug.
inline std::string ConfigurationSheetTitle() {
  return PluginText("IAR for ARM 工程配置 \"Debug\"", "IAR for ARM Project Setting \"Debug\"");
}

struct QvhostResult {
  int exitCode = -1;
  std::string out;  // standard output, in the ANSI code page (qvhost writes UTF-8 to a pipe)
  std::string err;  // standard error, likewise
};

class Workspace {
 public:
  // withPreferences false leaves out opt\Halvern.dll: no toolchain profile can be found.
  explicit Workspace(bool withPreferences = true);
  ~Workspace();  // ends a started process that was not waited for

  // Runs qvhost with args in the project folder and waits for it; a started process runs on meanwhile.
  QvhostResult Run(const std::vector<std::string>& args);
  // Starts qvhost without waiting; Wait collects it.
  void Start(const std::vector<std::string>& args);
  // Waits for the started process and for the ends of its output pipes, each for a bounded time;
  // a process or a pipe that outlasts it fails the test (the process is then ended, the pipe left).
  QvhostResult Wait();
  // Ends the started process at once, as a crash or a kill would, and nothing else.
  void Kill();
  // The output of the started process so far.
  std::string PartialOutput();
  // Waits until the started process has printed what, or timeoutMs have passed.
  bool WaitForOutput(const std::string& what, DWORD timeoutMs = 60000);
  // The id of the started process, 0 when none runs.
  unsigned long ProcessId() const;

  // Copies samples\NAME into the project folder.
  void CopySample(const std::string& name) const;
  // Records the shared stage's simulated toolkit in the private host's toolchain profile.
  bool RecordToolchain();

  std::string Path(const std::string& relative) const { return project_ + relative; }
  const std::string& ProjectFolder() const { return project_; }  // ends in "\"
  std::string Read(const std::string& relative) const { return ReadFileText(Path(relative)); }
  void Write(const std::string& relative, const std::string& text) const;
  // Moves a file's last-write time forward, so that the build sees it as changed.
  void Touch(const std::string& relative, int secondsAhead = 5) const;
  bool Exists(const std::string& relative) const;
  // Writes p.qvproj: a project without configurations or files.
  void WriteEmptyProject() const;

  // Presses a button of the started process's sheet and waits for the process to end; a process
  // that stays fails the test with "qvhost did not end after " + what, and is then ended.
  QvhostResult CloseSheet(HWND sheet, int button, const std::string& what);

 private:
  TempDir dir_;
  std::string stage_;    // the private host programs
  std::string project_;  // the project folder
  struct Running;
  Running* running_ = nullptr;
};

// A project made with qvhost's own commands in ws: p.qvproj with the configuration Debug and two
// sources, src\quick.c and src\slow.c (whose compile takes 8 seconds). False when a step failed.
bool MakeSlowProject(Workspace& ws);

// The ids of the simulated tools that are running and were started by the process parentId.
std::vector<unsigned long> ToolsStartedBy(unsigned long parentId);

// How long the helpers below wait for qvhost's windows.
const DWORD kWindowTimeoutMs = 30000;
// A visible top-level window of process pid with that title, or null after the timeout.
HWND WaitProcessWindow(unsigned long pid, const std::string& title);
// Sends a message to a window of another process; 0 when it does not answer in time.
LRESULT SendWithin(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// A window's text, asked for across processes.
std::string WindowTextOf(HWND window);
// The sheet's current page.
HWND SheetPage(HWND sheet);

// Lines of text that contain what.
int CountLines(const std::string& text, const std::string& what);
std::string ToAnsi(const std::string& utf8);
std::string ToUtf8(const std::string& ansi);
