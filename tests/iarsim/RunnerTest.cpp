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
