/*
 * Sets up a private folder tree for a test, runs qvhost.exe in it with its output going to pipes,
 * and drives the windows of that process from outside. Start creates the process and two reader
 * threads, which append to the strings in Running under its lock. Wait takes that state over,
 * waits for the process, tells the readers to finish and returns the exit code with the converted
 * output. A Start therefore needs a Wait, which the destructor supplies if the test did not. The
 * window helpers poll or send with a time limit, so that a stuck qvhost fails a test instead of
 * hanging it.
 */
#include "Qvhost.h"

#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

namespace {

const char* const kStage = OSTREVIN_STAGE_DIR;
const char* const kSamples = OSTREVIN_SAMPLES_DIR;

// Copies files and subfolders recursively. A target folder that exists is reused and existing
// files are overwritten. Failures are not reported, so a missing source shows up only later, when
// the test needs the file.
void CopyTree(const std::string& from, const std::string& to) {
  CreateDirectoryA(to.c_str(), nullptr);
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA((from + "\\*").c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = data.cFileName;
    // Without this skip the recursion would descend into the same folder again and again.
    if (name == "." || name == "..") continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) CopyTree(from + "\\" + name, to + "\\" + name);
    else CopyFileA((from + "\\" + name).c_str(), (to + "\\" + name).c_str(), FALSE);
  } while (FindNextFileA(h, &data));
  FindClose(h);
}

// One argument as the C runtime's parser reads it back.
std::string Quote(const std::string& arg) {
  // An empty argument has to go on to the quoting, since without quotes it would vanish from the
  // command line.
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) return arg;
  std::string out = "\"";
  size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') { ++backslashes; continue; }
    // Backslashes are special to the parser only in front of a quote. There each one is doubled
    // and one more escapes the quote itself, so one backslash and a quote become three backslashes
    // and a quote. In front of other characters they stay as they are.
    if (c == '"') out.append(backslashes * 2 + 1, '\\');
    else out.append(backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  // Backslashes at the end now stand before the closing quote, so they are doubled. The argument
  // "a b\" is written with two backslashes, and the quote after them still closes it.
  out.append(backslashes * 2, '\\');
  return out + "\"";
}

// Goes through UTF-16, as Windows has no direct conversion between two code pages. Each step is
// called twice, first for the size and then for the text. The lengths are passed explicitly, so no
// terminator is counted. Empty text returns early because the API treats a length of 0 as an
// error.
std::string Convert(const std::string& text, UINT from, UINT to) {
  if (text.empty()) return text;
  int n = MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
  int m = WideCharToMultiByte(to, 0, wide.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(m, '\0');
  WideCharToMultiByte(to, 0, wide.data(), n, &out[0], m, nullptr, nullptr);
  return out;
}

}  // namespace

// Characters that the ANSI code page lacks are replaced, so a round trip through ToUtf8 need not
// give back the same text.
std::string ToAnsi(const std::string& utf8) { return Convert(utf8, CP_UTF8, CP_ACP); }
std::string ToUtf8(const std::string& ansi) { return Convert(ansi, CP_ACP, CP_UTF8); }

// A line with several hits counts once, and a final newline does not open another line: "a\nab\n"
// searched for "a" gives 2.
int CountLines(const std::string& text, const std::string& what) {
  int count = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (text.substr(start, end - start).find(what) != std::string::npos) ++count;
    start = end + 1;
  }
  return count;
}

// The state of one started process, shared between the test's thread and the two readers. It has
// to outlive both readers, so Wait deletes it only after joining them.
struct Workspace::Running {
  PROCESS_INFORMATION process = {};
  HANDLE outRead = nullptr, errRead = nullptr;
  HANDLE outDone = nullptr, errDone = nullptr;  // set by each reader as it returns
  std::string out, err;
  volatile LONG exited = 0;  // the process has ended: read what is in the pipes, then stop
  // Guards out and err while the readers may still append to them.
  CRITICAL_SECTION lock;
  std::thread outThread, errThread;
};

Workspace::Workspace(bool withPreferences) {
  stage_ = dir_.path() + "host\\";
  project_ = dir_.path() + "work\\";
  CreateDirectoryA(stage_.c_str(), nullptr);
  CreateDirectoryA(project_.c_str(), nullptr);
  std::string shared = kStage;
  CopyFileA((shared + "\\qvhost.exe").c_str(), (stage_ + "qvhost.exe").c_str(), FALSE);
  CopyFileA((shared + "\\Vantrel.dll").c_str(), (stage_ + "Vantrel.dll").c_str(), FALSE);
  CopyTree(shared + "\\plugins", stage_ + "plugins");
  CopyTree(shared + "\\sim", stage_ + "sim");
  if (withPreferences) {
    // The library only: its store (beside it) starts empty for every workspace.
    CreateDirectoryA((stage_ + "opt").c_str(), nullptr);
    CopyFileA((shared + "\\opt\\Halvern.dll").c_str(), (stage_ + "opt\\Halvern.dll").c_str(), FALSE);
  }
  // qvhost inherits this process's environment, so a value left there would reach it.
  SetEnvironmentVariableA("HALVERN_STORE", nullptr);
}

void Workspace::CopySample(const std::string& name) const {
  // The trailing backslash is cut off because CopyTree puts its own between folder and name.
  CopyTree(std::string(kSamples) + "\\" + name, project_.substr(0, project_.size() - 1));
}

bool Workspace::RecordToolchain() {
  // The toolkit is not copied. Only its path in the shared stage is passed to the private qvhost.
  return Run({"toolchain", std::string(kStage) + "\\toolkit"}).exitCode == 0;
}

void Workspace::Write(const std::string& relative, const std::string& text) const {
  dir_.Write("work\\" + relative, text);
}

bool Workspace::Exists(const std::string& relative) const {
  // True for a folder as well as for a file.
  return GetFileAttributesA(Path(relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Counts from the current time, not from the file's old time. A file that cannot be opened is left
// alone without a report.
void Workspace::Touch(const std::string& relative, int secondsAhead) const {
  HANDLE f = CreateFileA(Path(relative).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t;
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  // FILETIME counts units of 100 nanoseconds, 10,000,000 to a second, so the default of 5 seconds
  // adds 50,000,000.
  t.QuadPart += static_cast<ULONGLONG>(secondsAhead) * 10000000ULL;
  FILETIME later = {t.LowPart, t.HighPart};
  SetFileTime(f, nullptr, nullptr, &later);
  CloseHandle(f);
}

// Overwrites running_, so an earlier process must have been collected by Wait, or set aside as Run
// does, before this is called.
void Workspace::Start(const std::vector<std::string>& args) {
  running_ = new Running();
  InitializeCriticalSection(&running_->lock);
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE outWrite = nullptr, errWrite = nullptr;
  CreatePipe(&running_->outRead, &outWrite, &inherit, 0);
  CreatePipe(&running_->errRead, &errWrite, &inherit, 0);
  // The pipes are created with both ends inheritable, but qvhost needs only the write ends. The
  // read ends stay with this process.
  SetHandleInformation(running_->outRead, HANDLE_FLAG_INHERIT, 0);
  SetHandleInformation(running_->errRead, HANDLE_FLAG_INHERIT, 0);
  HANDLE nul = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  std::string command = Quote(stage_ + "qvhost.exe");
  for (const std::string& a : args) command += " " + Quote(a);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = nul;
  si.hStdOutput = outWrite;
  si.hStdError = errWrite;
  // CreateProcessA takes a writable buffer, so the command is copied and terminated by hand.
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  // After a failed start the process handle is null. Wait then skips the process part and returns
  // exit code -1.
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      project_.c_str(), &si, &running_->process))
    running_->process = PROCESS_INFORMATION{};
  // This process has to give up its copies of the write ends. While one is open, PeekNamedPipe
  // does not report that the writers are gone.
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  CloseHandle(nul);
  // The readers keep a pointer of their own, since Wait and Run change running_ while they work.
  Running* r = running_;
  // Polls rather than blocks: a process that outlives a killed qvhost may hold the pipes open.
  auto reader = [r](HANDLE pipe, std::string* sink, HANDLE done) {
    char buffer[4096];
    for (;;) {
      DWORD available = 0, got = 0;
      // Read before the peek: once the process has ended, an empty pipe stays empty.
      const bool exited = r->exited != 0;
      if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) break;  // every writer is gone
      if (available == 0) {
        if (exited) break;
        Sleep(5);
        continue;
      }
      // Asks for no more than the peek reported, so the read does not block. Larger output is
      // taken in pieces of at most 4096 bytes.
      if (!ReadFile(pipe, buffer, available < sizeof buffer ? available : sizeof buffer, &got, nullptr) || !got) break;
      EnterCriticalSection(&r->lock);
      sink->append(buffer, got);
      LeaveCriticalSection(&r->lock);
    }
    SetEvent(done);
  };
  // The events exist because joining a std::thread has no time limit, while waiting for an event
  // has one. They are created before the threads that receive them.
  running_->outDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  running_->errDone = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  running_->outThread = std::thread(reader, running_->outRead, &running_->out, running_->outDone);
  running_->errThread = std::thread(reader, running_->errRead, &running_->err, running_->errDone);
}

// Clears running_ first, so a second call returns the default result with exit code -1 and empty
// texts.
QvhostResult Workspace::Wait() {
  QvhostResult result;
  if (!running_) return result;
  Running* r = running_;
  running_ = nullptr;
  if (r->process.hProcess) {
    if (WaitForSingleObject(r->process.hProcess, 120000) != WAIT_OBJECT_0) {
      ADD_FAILURE() << "qvhost did not end within 120 seconds; it is ended now";
      // The exit code read below is then normally 99, the same as after Kill.
      TerminateProcess(r->process.hProcess, 99);
      WaitForSingleObject(r->process.hProcess, 10000);
    }
    DWORD code = 0;
    GetExitCodeProcess(r->process.hProcess, &code);
    result.exitCode = static_cast<int>(code);
    CloseHandle(r->process.hProcess);
    CloseHandle(r->process.hThread);
  }
  // Set only after the process has ended. The readers still empty the pipes and then stop, even if
  // another process holds a write end open.
  InterlockedExchange(&r->exited, 1);
  HANDLE done[2] = {r->outDone, r->errDone};
  if (WaitForMultipleObjects(2, done, TRUE, 30000) != WAIT_OBJECT_0) {
    // A reader that does not return is left to itself with what it uses; the test goes on.
    ADD_FAILURE() << "the output pipes of qvhost were still being read 30 seconds after it ended";
    r->outThread.detach();
    r->errThread.detach();
    // The readers may still be appending here, so the texts are read under the lock. The Running
    // object is not deleted, because the detached threads go on using it.
    EnterCriticalSection(&r->lock);
    result.out = ToAnsi(r->out);
    result.err = ToAnsi(r->err);
    LeaveCriticalSection(&r->lock);
    return result;
  }
  r->outThread.join();
  r->errThread.join();
  CloseHandle(r->outDone);
  CloseHandle(r->errDone);
  CloseHandle(r->outRead);
  CloseHandle(r->errRead);
  // The text is converted as a whole, since a single read may end in the middle of a UTF-8
  // character. No lock is needed after the joins.
  result.out = ToAnsi(r->out);
  result.err = ToAnsi(r->err);
  DeleteCriticalSection(&r->lock);
  delete r;
  return result;
}

// Leaves running_ in place, so Wait still has to collect the output and the exit code.
void Workspace::Kill() {
  if (running_ && running_->process.hProcess) TerminateProcess(running_->process.hProcess, 99);
}

// Finds direct children only, by a tool name compared without regard to case. Windows keeps the
// parent's id in the entry after the parent has ended, so a caller that saved the id can still ask
// after Kill.
std::vector<unsigned long> ToolsStartedBy(unsigned long parentId) {
  static const char* const kTools[] = {"iccarm.exe", "iasmarm.exe", "ilinkarm.exe", "ielftool.exe", "iarchive.exe"};
  std::vector<unsigned long> ids;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return ids;
  PROCESSENTRY32 entry = {};
  // Process32First fails unless the size is filled in.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (entry.th32ParentProcessID != parentId) continue;
    for (const char* tool : kTools)
      if (lstrcmpiA(entry.szExeFile, tool) == 0) ids.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return ids;
}

// Joins the readers and closes the handles before the members, dir_ among them, are destroyed.
Workspace::~Workspace() {
  if (!running_) return;
  Kill();
  Wait();
}

std::string Workspace::PartialOutput() {
  if (!running_) return "";
  EnterCriticalSection(&running_->lock);
  // Copies under the lock and converts outside it, so the reader is held up only briefly. The copy
  // may end in the middle of a line.
  std::string out = running_->out;
  LeaveCriticalSection(&running_->lock);
  return ToAnsi(out);
}

bool Workspace::WaitForOutput(const std::string& what, DWORD timeoutMs) {
  // Checks once and then after each sleep of 100 ms while time is left. With 250 the checks come
  // at about 0, 100 and 200 ms, and with 0 there is none.
  for (DWORD waited = 0; waited < timeoutMs; waited += 100) {
    if (PartialOutput().find(what) != std::string::npos) return true;
    Sleep(100);
  }
  return false;
}

unsigned long Workspace::ProcessId() const { return running_ ? running_->process.dwProcessId : 0; }

QvhostResult Workspace::Run(const std::vector<std::string>& args) {
  // Start and Wait work on running_ alone, so the earlier process is put aside for this run and
  // put back afterwards.
  Running* started = running_;  // runs on meanwhile
  running_ = nullptr;
  Start(args);
  QvhostResult result = Wait();
  running_ = started;
  return result;
}

void Workspace::WriteEmptyProject() const {
  Write("p.qvproj",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuorvaneHostProject version=\"1\">\n"
        "  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>\n</QuorvaneHostProject>\n");
}

QvhostResult Workspace::CloseSheet(HWND sheet, int button, const std::string& what) {
  PostMessageA(sheet, PSM_PRESSBUTTON, button, 0);
  // The id cannot have passed to another process, even if qvhost has already ended, because
  // Running still holds a handle to it. If the open fails, the loop is skipped and the failure
  // branch ends the process.
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ProcessId());
  bool ended = false;
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
  // gives 32 ms.
  for (DWORD start = GetTickCount(); process && !ended && GetTickCount() - start < kWindowTimeoutMs;) {
    PostMessageA(sheet, WM_NULL, 0, 0);  // the modal loop leaves when its GetMessage returns
    ended = WaitForSingleObject(process, 100) == WAIT_OBJECT_0;
  }
  if (process) CloseHandle(process);
  if (!ended) {
    ADD_FAILURE() << "qvhost did not end after " << what;
    Kill();
  }
  return Wait();
}

namespace {

struct WindowSearch {
  DWORD pid;
  std::string title;
  HWND found;
};

// Returning TRUE continues the enumeration and FALSE stops it at the first match. The whole title
// has to be equal, not just a part of it.
BOOL CALLBACK MatchProcessWindow(HWND w, LPARAM l) {
  WindowSearch* s = reinterpret_cast<WindowSearch*>(l);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid != s->pid || !IsWindowVisible(w)) return TRUE;
  char text[256] = "";
  GetWindowTextA(w, text, sizeof text);
  if (s->title != text) return TRUE;
  s->found = w;
  return FALSE;
}

}  // namespace

// Searches again every 50 ms, since the process may need time to show its window. The handle can
// be null, so callers have to check it.
HWND WaitProcessWindow(unsigned long pid, const std::string& title) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < kWindowTimeoutMs; Sleep(50)) {
    WindowSearch s = {pid, title, nullptr};
    EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&s));
    if (s.found) return s.found;
  }
  return nullptr;
}

// A 0 may be the window's real answer or a timeout. A pointer in lParam works only for messages
// whose data the system carries between processes, such as WM_GETTEXT and WM_COPYDATA.
LRESULT SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kWindowTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

std::string WindowTextOf(HWND window) {
  char text[1024] = "";
  // Sends the message itself because GetWindowText cannot read a control in another process.
  // Longer text is cut to 1023 characters, and a timeout leaves it empty.
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      kWindowTimeoutMs, nullptr);
  return text;
}

HWND SheetPage(HWND sheet) { return reinterpret_cast<HWND>(SendWithin(sheet, PSM_GETCURRENTPAGEHWND)); }

bool MakeSlowProject(Workspace& ws) {
  ws.WriteEmptyProject();
  ws.Write("src\\quick.c", "int quick;\n");
  ws.Write("src\\slow.c", "// sim: sleep 8000\nint slow;\n");
  // The first failing command stops the chain, so the later ones do not run.
  return ws.Run({"config", "add", "Debug"}).exitCode == 0 && ws.Run({"file", "add", "src/quick.c"}).exitCode == 0 &&
         ws.Run({"file", "add", "src/slow.c"}).exitCode == 0;
}
