#include "PreRuns.h"

#include <windows.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "ConsoleGuards.h"
#include "FileIO.h"
#include "PreRunOutputs.h"
#include "runner/ProcessRunner.h"

namespace {

struct PreRun {
  enum State { kQueued, kRunning, kDone, kTaken } state = kQueued;
  std::string folder;
  std::string root;  // the run's private folders are in it
  RedirectedCommand command;
  FILETIME started = {};
  std::string output;
  std::string failure;
  std::vector<std::pair<std::string, std::string>> files;  // real path -> content, naming the real folders
  bool madeObject = false;
  bool pathInBinary = false;  // a binary output names a private folder: it cannot be moved into place
  int exitCode = -1;
  int ran = 0;
};

struct Pool {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::unique_ptr<PreRun>> runs;
  std::multimap<std::pair<std::string, std::string>, size_t> byCommand;  // (command line, folder) -> run
  size_t next = 0;          // the first run no worker has looked at
  bool stopping = false;
  std::vector<std::unique_ptr<CProcessRunner>> runners;  // one per worker
  std::vector<std::thread> workers;
  std::string root;         // the private folders' parent
};

Pool* g_pool = nullptr;
std::mutex g_poolMutex;  // keeps the pool alive while the stop path reaches into it
volatile LONG g_stopRequested = 0;

unsigned long long Ticks(const FILETIME& t) {
  return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
}

bool LastWritten(const std::string& path, FILETIME* time) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
  *time = data.ftLastWriteTime;
  return true;
}

// The files in folder (not its subfolders), by name.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  return names;
}

void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      std::string path = folder + "\\" + name;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
      else DeleteFileA(path.c_str());
    } while (FindNextFileA(find, &data));
    FindClose(find);
  }
  RemoveDirectoryA(folder.c_str());
}

bool WriteFileWhole(const std::string& path, const std::string& data) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  DWORD wrote = 0;
  bool ok = data.empty() || (WriteFile(h, data.data(), static_cast<DWORD>(data.size()), &wrote, nullptr) && wrote == data.size());
  CloseHandle(h);
  return ok;
}

void GatherOutputs(PreRun* run);

// Whether a process of that id runs now.
bool ProcessRuns(unsigned long id) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
  if (!process) return false;
  DWORD code = 0;
  bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

// The private folders of earlier runs whose qvhost was ended before it could remove them (killed):
// the folder of each ended process goes.
void RemoveFoldersOfEndedRuns(const std::string& temp) {
  static const char kPrefix[] = "qvhost-prerun-";
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((temp + kPrefix + "*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  std::vector<std::string> ended;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    const char* digits = data.cFileName + sizeof kPrefix - 1;
    char* end = nullptr;
    unsigned long id = strtoul(digits, &end, 10);
    if (end == digits || *end || id == GetCurrentProcessId() || ProcessRuns(id)) continue;
    ended.push_back(temp + data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  for (const std::string& folder : ended) RemoveTree(folder);
}

void Work(Pool* pool, CProcessRunner* runner) {
  for (;;) {
    PreRun* run = nullptr;
    {
      std::unique_lock<std::mutex> lock(pool->mutex);
      while (pool->next < pool->runs.size() && pool->runs[pool->next]->state != PreRun::kQueued) ++pool->next;
      if (pool->stopping || g_stopRequested || StopGuard::Stopped() || pool->next == pool->runs.size()) return;
      run = pool->runs[pool->next++].get();
      run->state = PreRun::kRunning;
    }
    bool ready = CreateDirectoryA(run->root.c_str(), nullptr) != 0;
    for (const OutputFolder& f : run->command.folders) ready = CreateDirectoryA(f.temporary.c_str(), nullptr) && ready;
    GetSystemTimeAsFileTime(&run->started);
    if (ready) {
      run->ran = runner->Run(run->command.commandLine, run->folder.c_str(), run->output, &run->exitCode);
      run->failure = runner->Failure();
    }
    GatherOutputs(run);
    std::lock_guard<std::mutex> lock(pool->mutex);
    run->state = PreRun::kDone;
    pool->changed.notify_all();
  }
}

// Takes the run's outputs out of its private folders into memory, naming the real folders, and
// removes the folders: the hand-over then only writes them.
void GatherOutputs(PreRun* run) {
  run->madeObject = FileExists(run->command.objectTemporary);
  for (const OutputFolder& f : run->command.folders) {
    for (const std::string& name : FilesIn(f.temporary)) {
      std::string data, error;
      std::string path = f.temporary + "\\" + name;
      if (ReadWholeFile(path, &data, &error)) {
        if (!RestoreRealFoldersInFile(&data, run->command)) run->pathInBinary = true;
        run->files.emplace_back(f.real + "\\" + name, std::move(data));
      }
      DeleteFileA(path.c_str());
    }
    RemoveDirectoryA(f.temporary.c_str());
  }
  RemoveDirectoryA(run->root.c_str());
}

// Whether every file the run read is as it was when the run started.
bool InputsUnchanged(const PreRun& run, const std::string& source) {
  std::vector<std::string> files = OpenedFiles(run.output);
  files.push_back(source);
  for (const std::string& f : files) {
    FILETIME t;
    if (!LastWritten(f, &t)) continue;  // gone: the tool reported it missing, or it is not a path
    if (Ticks(t) >= Ticks(run.started)) return false;
  }
  return true;
}

// The source named by a compile command: its first quoted argument after "--IDE2".
std::string SourceOf(const std::string& commandLine) {
  size_t at = commandLine.find("\"--IDE2\" \"");
  if (at == std::string::npos) return "";
  at += 10;
  size_t end = commandLine.find('"', at);
  return end == std::string::npos ? "" : commandLine.substr(at, end - at);
}

// Puts the run's outputs where the command named them, written now and naming the real folders.
// The object the run did not write is removed, as the tool removes a stale one.
void PlaceOutputs(const PreRun& run) {
  for (const auto& file : run.files) WriteFileWhole(file.first, file.second);
  if (!run.madeObject) DeleteFileA(run.command.object.c_str());
}

}  // namespace

void StartPreRuns(const std::vector<PlannedTool>& plan, int jobs) {
  EndPreRuns();
  InterlockedExchange(&g_stopRequested, 0);
  if (jobs < 2) return;
  size_t lastCompile = 0;
  for (size_t i = 0; i < plan.size(); ++i)
    if (plan[i].kind == PlannedTool::kCompile) lastCompile = i + 1;
  for (size_t i = 0; i < lastCompile; ++i)
    if (plan[i].kind == PlannedTool::kUserCommand) return;

  char temp[MAX_PATH + 1];
  DWORD n = GetTempPathA(sizeof temp, temp);
  if (n == 0 || n >= sizeof temp) return;
  std::unique_ptr<Pool> pool(new Pool);
  RemoveFoldersOfEndedRuns(temp);
  pool->root = std::string(temp) + "qvhost-prerun-" + std::to_string(GetCurrentProcessId());
  RemoveTree(pool->root);
  if (!CreateDirectoryA(pool->root.c_str(), nullptr)) return;
  for (const PlannedTool& t : plan) {
    if (t.kind != PlannedTool::kCompile) continue;
    std::unique_ptr<PreRun> run(new PreRun);
    run->folder = t.folder;
    run->root = pool->root + "\\" + std::to_string(pool->runs.size());
    if (!RedirectOutputs(t.commandLine, run->root, &run->command)) continue;
    bool foldersExist = true;
    for (const OutputFolder& f : run->command.folders) foldersExist = foldersExist && DirectoryExists(f.real);
    if (!foldersExist) continue;  // the tool's own answer is needed
    pool->byCommand.emplace(std::make_pair(t.commandLine, t.folder), pool->runs.size());
    pool->runs.push_back(std::move(run));
  }
  if (pool->runs.empty()) {
    RemoveTree(pool->root);
    return;
  }
  int workers = jobs < static_cast<int>(pool->runs.size()) ? jobs : static_cast<int>(pool->runs.size());
  for (int i = 0; i < workers; ++i) pool->runners.emplace_back(new CProcessRunner);
  for (int i = 0; i < workers; ++i) pool->workers.emplace_back(Work, pool.get(), pool->runners[i].get());
  std::lock_guard<std::mutex> lock(g_poolMutex);
  g_pool = pool.release();
}

bool TakePreRun(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode, int* ran) {
  Pool* pool = g_pool;
  if (!pool || !commandLine || StopGuard::Stopped()) return false;
  PreRun* run = nullptr;
  {
    std::unique_lock<std::mutex> lock(pool->mutex);
    auto range = pool->byCommand.equal_range(std::make_pair(std::string(commandLine), std::string(folder ? folder : "")));
    if (range.first == range.second) return false;
    run = pool->runs[range.first->second].get();
    pool->byCommand.erase(range.first);  // each planned run is handed over once
    if (run->state == PreRun::kQueued) {
      run->state = PreRun::kTaken;  // not started yet: it runs now, in its turn
      return false;
    }
    pool->changed.wait(lock, [run] { return run->state == PreRun::kDone; });
    run->state = PreRun::kTaken;
  }
  // A stopped build gets what a tool asked for after Ctrl+C gets (RunTool); one that did not start
  // runs again, so that its reason is reported.
  if (StopGuard::Stopped() || !run->ran || run->pathInBinary) return false;
  if (!InputsUnchanged(*run, SourceOf(commandLine))) return false;
  std::string output = RestoreRealFolders(run->output, run->command);
  PlaceOutputs(*run);
  if (buffer && size > 0) {
    size_t n = output.size() < static_cast<size_t>(size) - 1 ? output.size() : static_cast<size_t>(size) - 1;
    memcpy(buffer, output.data(), n);
    buffer[n] = 0;
  }
  if (exitCode) *exitCode = run->exitCode;
  *ran = 1;
  return true;
}

void StopPreRuns() {
  InterlockedExchange(&g_stopRequested, 1);
  std::lock_guard<std::mutex> lock(g_poolMutex);
  if (!g_pool) return;
  for (auto& runner : g_pool->runners) runner->Stop();
}

void EndPreRuns() {
  Pool* pool = g_pool;
  if (!pool) return;
  {
    std::lock_guard<std::mutex> lock(pool->mutex);
    pool->stopping = true;
  }
  for (auto& runner : pool->runners) runner->Stop();
  for (std::thread& t : pool->workers) t.join();
  {
    std::lock_guard<std::mutex> lock(g_poolMutex);
    g_pool = nullptr;
  }
  RemoveTree(pool->root);
  delete pool;
}
