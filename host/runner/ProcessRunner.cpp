#include "runner/ProcessRunner.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Windows 10's attribute that creates a process inside the jobs it lists (winbase.h defines it
// only for _WIN32_WINNT 0x0A00). Older systems refuse it in UpdateProcThreadAttribute.
const DWORD_PTR kJobListAttribute = 0x0002000D;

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

// The attribute list of one CreateProcess call: the handles the child inherits and, where the
// system knows the attribute, the job it is created in.
class AttributeList {
 public:
  AttributeList() {
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 2, 0, &size);
    storage_.resize(size);
    list_ = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage_.data());
    if (size == 0 || !InitializeProcThreadAttributeList(list_, 2, 0, &size)) list_ = nullptr;
  }
  ~AttributeList() {
    if (list_) DeleteProcThreadAttributeList(list_);
  }
  AttributeList(const AttributeList&) = delete;
  AttributeList& operator=(const AttributeList&) = delete;
  LPPROC_THREAD_ATTRIBUTE_LIST get() const { return list_; }
  // The values must stay where they are until CreateProcess has returned.
  bool Set(DWORD_PTR attribute, void* value, SIZE_T size) {
    return list_ && UpdateProcThreadAttribute(list_, 0, attribute, value, size, nullptr, nullptr);
  }

 private:
  std::vector<unsigned char> storage_;
  LPPROC_THREAD_ATTRIBUTE_LIST list_ = nullptr;
};

}  // namespace

void CProcessRunner::Fail(const char* call, unsigned long error, const char* consequence) {
  char text[160];
  snprintf(text, sizeof text, "%s failed, error %lu%s%s", call, error, consequence ? ": " : "",
           consequence ? consequence : "");
  if (!failure_.empty()) failure_ += "; ";
  failure_ += text;
}

unsigned long CProcessRunner::EnterJob(void* job, void* process) {
  BOOL inJob = FALSE;
  if (IsProcessInJob(static_cast<HANDLE>(process), static_cast<HANDLE>(job), &inJob) && inJob) return 0;
  if (AssignProcessToJobObject(static_cast<HANDLE>(job), static_cast<HANDLE>(process))) return 0;
  DWORD error = GetLastError();
  return error ? error : ERROR_ACCESS_DENIED;
}

int CProcessRunner::RunWith(const char* commandLine, const char* folder, const Sink& sink, int* exitCode) {
  failure_.clear();
  if (exitCode) *exitCode = -1;
  if (!commandLine || !*commandLine) {
    Fail("CreateProcess", ERROR_INVALID_PARAMETER);
    return 0;
  }

  // The job exists before the child does. Its one handle is this process's, not inheritable:
  // when the host ends, however it ends, the system closes it and ends every process in the job.
  Handle job(CreateJobObjectA(nullptr, nullptr));
  if (!job.h) {
    Fail("CreateJobObject", GetLastError());
    return 0;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job.h, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    Fail("SetInformationJobObject", GetLastError());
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

  // The child inherits its standard handles and nothing else the host holds as inheritable
  // (another run's pipe, the host's own standard handles), so no tool keeps a pipe of the host
  // open. Where the system can, it is created inside the job.
  AttributeList attributes;
  HANDLE inherited[2] = {input.h, writeEnd.h};
  if (!attributes.Set(PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited)) {
    Fail("UpdateProcThreadAttribute", GetLastError());
    return 0;
  }
  HANDLE jobs[1] = {job.h};
  attributes.Set(kJobListAttribute, jobs, sizeof jobs);  // else EnterJob puts it in while suspended

  STARTUPINFOEXA startup = {};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = input.h;
  startup.StartupInfo.hStdOutput = writeEnd.h;
  startup.StartupInfo.hStdError = writeEnd.h;
  startup.lpAttributeList = attributes.get();
  PROCESS_INFORMATION info = {};
  std::vector<char> line(commandLine, commandLine + strlen(commandLine) + 1);  // CreateProcess may write into it
  const char* dir = folder && *folder ? folder : nullptr;
  // Suspended: it runs only once it is known to be in the job. In a group of its own, a Ctrl+C at
  // the console does not end it behind the host's back.
  const DWORD flags = CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP | EXTENDED_STARTUPINFO_PRESENT;
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, flags, nullptr, dir, &startup.StartupInfo, &info)) {
    Fail("CreateProcess", GetLastError());
    return 0;
  }
  Handle process(info.hProcess), thread(info.hThread);
  writeEnd.Close();  // the child holds the only write end now: end of file when it is done
  input.Close();

  // A child outside the job could outlive the host: it is ended before it runs a single instruction.
  if (unsigned long error = EnterJob(job.h, process.h)) {
    Fail("AssignProcessToJobObject", error, "the tool was ended before it ran");
    TerminateProcess(process.h, ERROR_ACCESS_DENIED);
    WaitForSingleObject(process.h, 10000);
    return 0;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    process_ = process.h;
    job_ = job.h;
  }
  if (ResumeThread(thread.h) == static_cast<DWORD>(-1)) {
    Fail("ResumeThread", GetLastError(), "the tool was ended before it ran");
    TerminateJobObject(job.h, ERROR_ACCESS_DENIED);
    WaitForSingleObject(process.h, 10000);
    std::lock_guard<std::mutex> lock(mutex_);
    process_ = nullptr;
    job_ = nullptr;
    return 0;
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
  return 1;  // closing the job ends whatever the tool left running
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
  if (!TerminateJobObject(static_cast<HANDLE>(job_), STATUS_CONTROL_C_EXIT))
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
