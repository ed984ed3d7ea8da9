// The host's process runner, with the simulated tools as children.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <thread>

#include "SimTools.h"
#include "runner/ProcessRunner.h"

namespace {

// A source whose compilation prints far more than any pipe holds.
std::string LoudSource(const TempDir& dir) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "int v" + std::to_string(i) + "; // sim: warning Pe177 variable never used\n";
  return dir.Write("loud.c", text);
}

std::string CompileCommand(const std::string& source, const std::string& object) {
  return Tool("iccarm") + " \"--IDE2\"" + Q(source) + Q("-o") + Q(object);
}

}  // namespace

TEST(ProcessRunner, CutsOutputAtTheBufferAndKeepsTheChildRunning) {
  TempDir dir;
  std::string command = CompileCommand(LoudSource(dir), dir / "loud.o");
  std::string whole;
  CProcessRunner runner;
  int exitCode = -5;
  ASSERT_EQ(1, runner.Run(command, dir.path().c_str(), whole, &exitCode));
  ASSERT_GT(whole.size(), 200000u);

  const int size = 1000;
  std::vector<char> buffer(size + 64, 'x');  // a guard area after the caller's size
  exitCode = -5;
  ASSERT_EQ(1, RunProcess(command.c_str(), dir.path().c_str(), buffer.data(), size, &exitCode));
  EXPECT_EQ(0, exitCode);  // the child ran to its end: all of its output was drained
  EXPECT_EQ('\0', buffer[size - 1]);
  EXPECT_EQ(static_cast<size_t>(size - 1), strlen(buffer.data()));
  EXPECT_EQ(whole.substr(0, size - 1), std::string(buffer.data()));
  for (int i = size; i < size + 64; ++i) ASSERT_EQ('x', buffer[i]) << i;
  EXPECT_NE(std::string::npos, ReadFileText(dir / "loud.o").find("source "));
}

TEST(ProcessRunner, SmallBuffersAndNoBuffer) {
  TempDir dir;
  std::string command = CompileCommand(LoudSource(dir), dir / "loud.o");
  char one[2] = {'x', 'x'};
  int exitCode = -5;
  EXPECT_EQ(1, RunProcess(command.c_str(), dir.path().c_str(), one, 1, &exitCode));
  EXPECT_EQ('\0', one[0]);
  EXPECT_EQ('x', one[1]);
  EXPECT_EQ(0, exitCode);
  EXPECT_EQ(1, RunProcess(command.c_str(), dir.path().c_str(), nullptr, 0, &exitCode));
  EXPECT_EQ(1, RunProcess(command.c_str(), dir.path().c_str(), one, 0, nullptr));
  EXPECT_EQ('\0', one[0]);
}

TEST(ProcessRunner, ToolThatCannotStartReturnsZero) {
  TempDir dir;
  struct Case {
    std::string command;
    const char* folder;
  } cases[] = {{dir / "none.exe \"--IDE2\"", nullptr},
               {Tool("iccarm"), "Z:\\no\\such\\folder"},
               {"", nullptr}};
  for (const Case& c : cases) {
    char buffer[16];
    memset(buffer, 'x', sizeof buffer);
    int exitCode = 7;
    std::string failure;
    EXPECT_EQ(0, RunProcess(c.command.c_str(), c.folder, buffer, sizeof buffer, &exitCode, &failure)) << c.command;
    EXPECT_EQ('\0', buffer[0]);
    EXPECT_EQ(-1, exitCode);
    EXPECT_EQ(0u, failure.find("CreateProcess failed, error ")) << failure;
  }
}

TEST(ProcessRunner, PassesExitCodeAndWorkingFolder) {
  TempDir dir;
  dir.Write("bad.c", "// sim: error E1 broken\n");
  std::string output;
  int exitCode = -5;
  CProcessRunner runner;
  // Relative names resolve in the working folder.
  ASSERT_EQ(1, runner.Run(Tool("iccarm") + " \"--IDE2\" \"bad.c\" \"-o\" \"bad.o\"", dir.path().c_str(), output, &exitCode));
  EXPECT_EQ(2, exitCode);
  EXPECT_NE(std::string::npos, output.find("$$FILEPATH \"" + dir / "bad.c\""));
  EXPECT_TRUE(runner.Failure().empty());
}

TEST(ProcessRunner, StopEndsTheRunningChild) {
  TempDir dir;
  std::string source = dir.Write("slow.c", "// sim: warning W1 before\n// sim: sleep 60000\n");
  CProcessRunner runner;
  std::string output;
  int exitCode = -5, ran = -5;
  std::thread worker([&] { ran = runner.Run(CompileCommand(source, dir / "slow.o"), dir.path().c_str(), output, &exitCode); });
  // Stop reports whether a child was running; ask until the child has started.
  bool stopped = false;
  for (int i = 0; i < 6000 && !stopped; ++i) {
    stopped = runner.Stop();
    if (!stopped) Sleep(10);
  }
  worker.join();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(1, ran);
  EXPECT_EQ(static_cast<int>(STATUS_CONTROL_C_EXIT), exitCode);
  EXPECT_FALSE(runner.Stop());  // nothing runs any more
}

// A handle the host holds as inheritable (here the write end of a pipe of its own) does not reach
// the tool, which gets its standard handles only: a running tool never keeps another pipe of the
// host open, so a reader of that pipe sees its end as soon as the host closes it.
TEST(ProcessRunner, TheChildInheritsItsStandardHandlesOnly) {
  TempDir dir;
  std::string source = dir.Write("slow.c", "// sim: sleep 20000\nint slow;\n");
  const std::string log = dir / "sim.log";
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", log.c_str());
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  CProcessRunner runner;
  std::string output;
  int exitCode = -5;
  std::thread worker([&] { runner.Run(CompileCommand(source, dir / "slow.o"), dir.path().c_str(), output, &exitCode); });
  // The tool logs its start: from then on it holds whatever it inherited.
  for (int i = 0; i < 6000 && GetFileAttributesA(log.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(10);
  EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(log.c_str()));
  CloseHandle(writeEnd);
  char byte;
  DWORD got = 0;
  EXPECT_FALSE(ReadFile(readEnd, &byte, 1, &got, nullptr));
  // The pipe ended while the tool was still running (it writes its object at its end).
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((dir / "slow.o").c_str()));
  runner.Stop();
  worker.join();
  CloseHandle(readEnd);
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr);
}

namespace {

// A runner whose job refuses the child, as a system that cannot nest jobs would.
class CRefusingRunner : public CProcessRunner {
 public:
  DWORD childId = 0;

 protected:
  unsigned long EnterJob(void*, void* process) override {
    childId = GetProcessId(static_cast<HANDLE>(process));
    return ERROR_ACCESS_DENIED;
  }
};

}  // namespace

// A tool that cannot be put under the host's control never runs: it is ended while suspended, and
// the run fails saying why.
TEST(ProcessRunner, AChildOutsideTheJobIsEndedUnrun) {
  TempDir dir;
  std::string source = dir.Write("quick.c", "int quick;\n");
  const std::string log = dir / "sim.log";
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", log.c_str());
  CRefusingRunner runner;
  std::string output;
  int exitCode = -5;
  EXPECT_EQ(0, runner.Run(CompileCommand(source, dir / "quick.o"), dir.path().c_str(), output, &exitCode));
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr);
  EXPECT_EQ(-1, exitCode);
  EXPECT_EQ("AssignProcessToJobObject failed, error 5: the tool was ended before it ran", runner.Failure());
  ASSERT_NE(0u, runner.childId);
  HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, runner.childId);
  if (child) {  // the id may already be gone with the process
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(child, 0));
    CloseHandle(child);
  }
  // It did not get as far as logging its start, let alone writing its object.
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(log.c_str()));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((dir / "quick.o").c_str()));
}
