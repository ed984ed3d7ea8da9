#include "runner/ProcessRunner.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Closes a handle when it goes out of scope.
struct Handle {
  HANDLE h = nullptr;
  Handle() = default;
  explicit Handle(HANDLE v) : h(v == INVALID_HANDLE_VALUE ? nullptr : v) {}
  ~Handle() { Close(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  void Close() {
    if (h) CloseHandle(h);
    h = nullptr;
  }
};

}  // namespace

void CProcessRunner::Fail(const char* call, unsigned long error) {
  char text[128];
  snprintf(text, sizeof text, "%s failed, error %lu", call, error);
  if (!failure_.empty()) failure_ += "; ";
  failure_ += text;
}

int CProcessRunner::RunWith(const char* commandLine, const char* folder, const Sink& sink, int* exitCode) {
  failure_.clear();
  if (exitCode) *exitCode = -1;
  if (!commandLine || !*commandLine) {
    Fail("CreateProcess", ERROR_INVALID_PARAMETER);
    return 0;
  }

  // One pipe for standard output and standard error; only the write end is inherited.
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readRaw = nullptr, writeRaw = nullptr;
  if (!CreatePipe(&readRaw, &writeRaw, &inherit, 0)) {
    Fail("CreatePipe", GetLastError());
    return 0;
  }
  Handle readEnd(readRaw), writeEnd(writeRaw);
  if (!SetHandleInformation(readEnd.h, HANDLE_FLAG_INHERIT, 0)) {
    Fail("SetHandleInformation", GetLastError());
    return 0;
  }
  // A tool never waits for input: its standard input is the null device.
  Handle input(CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr));
  if (!input.h) {
    Fail("CreateFile", GetLastError());
    return 0;
  }

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input.h;
  startup.hStdOutput = writeEnd.h;
  startup.hStdError = writeEnd.h;
  PROCESS_INFORMATION info = {};
  std::vector<char> line(commandLine, commandLine + strlen(commandLine) + 1);  // CreateProcess may write into it
  const char* dir = folder && *folder ? folder : nullptr;
  // Started suspended so that it is in the job before it can start children of its own.
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr, dir, &startup, &info)) {
    Fail("CreateProcess", GetLastError());
    return 0;
  }
  Handle process(info.hProcess), thread(info.hThread);
  writeEnd.Close();  // the child holds the only write end now: end of file when it is done
  input.Close();

  // The job lets Stop end the whole tree; without one (assignment refused) Stop ends the child only.
  Handle job(CreateJobObjectA(nullptr, nullptr));
  if (job.h) {
    // A host that dies takes its tools with it: closing the last job handle ends the tree.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job.h, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  }
  if (job.h && !AssignProcessToJobObject(job.h, process.h)) job.Close();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    process_ = process.h;
    job_ = job.h;
  }
  if (ResumeThread(thread.h) == static_cast<DWORD>(-1)) {
    Fail("ResumeThread", GetLastError());
    TerminateProcess(process.h, 1);
  }
  thread.Close();

  // Drain until every writer is gone, whatever the caller keeps.
  char chunk[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(readEnd.h, chunk, sizeof chunk, &got, nullptr)) {
      DWORD error = GetLastError();
      if (error != ERROR_BROKEN_PIPE) Fail("ReadFile", error);
      break;
    }
    if (got) sink(chunk, got);
  }

  if (WaitForSingleObject(process.h, INFINITE) != WAIT_OBJECT_0) Fail("WaitForSingleObject", GetLastError());
  DWORD code = 0;
  if (!GetExitCodeProcess(process.h, &code)) {
    Fail("GetExitCodeProcess", GetLastError());
  } else if (exitCode) {
    *exitCode = static_cast<int>(code);
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    process_ = nullptr;
    job_ = nullptr;
  }
  return 1;
}

int CProcessRunner::Run(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode) {
  const size_t room = buffer && size > 0 ? static_cast<size_t>(size) - 1 : 0;
  size_t used = 0;
  if (buffer && size > 0) buffer[0] = 0;
  auto keep = [&](const char* data, unsigned long length) {
    size_t n = length < room - used ? length : room - used;
    if (n) {
      memcpy(buffer + used, data, n);
      used += n;
    }
  };
  int ran = RunWith(commandLine, folder, keep, exitCode);
  if (buffer && size > 0) buffer[used] = 0;
  return ran;
}

int CProcessRunner::Run(const std::string& commandLine, const char* folder, std::string& output, int* exitCode) {
  auto keep = [&](const char* data, unsigned long length) { output.append(data, length); };
  return RunWith(commandLine.c_str(), folder, keep, exitCode);
}

bool CProcessRunner::Stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!process_) return false;
  if (!(job_ && TerminateJobObject(static_cast<HANDLE>(job_), STATUS_CONTROL_C_EXIT)))
    TerminateProcess(static_cast<HANDLE>(process_), STATUS_CONTROL_C_EXIT);
  return true;
}

int RunProcess(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode,
               std::string* failure) {
  CProcessRunner runner;
  int ran = runner.Run(commandLine, folder, buffer, size, exitCode);
  if (failure) *failure = runner.Failure();
  return ran;
}
