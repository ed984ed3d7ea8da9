// Runs a program as a child process, the way a host answers HostRunTool: no shell, the command
// line passed to CreateProcess as given, standard output and standard error captured together
// through one pipe, standard input the null device. The child inherits those two handles and no
// other. It is in a kill-on-close job before it runs (created in it where the system can, else put
// in it while still suspended) whose only handle the host holds, so nothing a run starts outlives
// the run or a host that dies, however it dies; a child that cannot be put in the job is ended
// unrun and the run fails (AssignProcessToJobObject). The child is in a process group of its own,
// which leaves it deaf to the console's Ctrl+C: the host decides when a tool ends (Stop), after it
// has told the plug-in that the build stops.
#pragma once
#include <functional>
#include <mutex>
#include <string>

class CProcessRunner {
 public:
  CProcessRunner() = default;
  virtual ~CProcessRunner() = default;
  CProcessRunner(const CProcessRunner&) = delete;
  CProcessRunner& operator=(const CProcessRunner&) = delete;

  // Runs commandLine in folder (null or "" keeps the current folder) and waits for it.
  // What the child prints goes into buffer: at most size - 1 bytes, always zero-terminated when
  // buffer is not null and size > 0; the rest is read and dropped, so the child never blocks on a
  // full pipe. buffer may be null or size 0 to drop everything. exitCode (may be null) receives
  // the child's exit code, or -1 when it did not start.
  // Returns 1 when the program ran, 0 when it could not be started or was ended before it ran
  // (outside the job); Failure() then says which call failed and with which error code. A failure
  // after the start (reading, waiting) is also in Failure(), but the result stays 1.
  int Run(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode);
  // The same, with everything the child printed appended to output.
  int Run(const std::string& commandLine, const char* folder, std::string& output, int* exitCode);

  // Ends the running child and everything it started, if one is running; safe from any thread
  // (a console control handler, for one). The interrupted Run returns 1 with the exit code
  // STATUS_CONTROL_C_EXIT. Returns true when a child was running.
  bool Stop();

  // The last failure, e.g. "CreateProcess failed, error 2"; empty after a clean run.
  const std::string& Failure() const { return failure_; }

 protected:
  // Makes sure the suspended child is in job (it is when the system created it there); returns 0,
  // or the error code of the refusal. Tests override it to see what a refusal does.
  virtual unsigned long EnterJob(void* job, void* process);

 private:
  using Sink = std::function<void(const char* data, unsigned long length)>;
  int RunWith(const char* commandLine, const char* folder, const Sink& sink, int* exitCode);
  void Fail(const char* call, unsigned long error, const char* consequence = nullptr);

  std::mutex mutex_;       // guards the two handles below against Stop from another thread
  void* process_ = nullptr;
  void* job_ = nullptr;
  std::string failure_;
};

// One-shot form with HostRunTool's signature; failure (may be null) receives the failure text.
int RunProcess(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode,
               std::string* failure = nullptr);
