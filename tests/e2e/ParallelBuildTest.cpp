// Parallel builds (-j N) give what one compile after the other (-j 1) gives: the same output, the
// same build output files, the same project file; the compiles run ahead are seen in the tools'
// log under private folders. Also -v and mistaken job counts.
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "BlinkyFixture.h"
#include "support/TempDir.h"

namespace {

// What a build leaves for the user to see.
struct Outcome {
  QvhostResult run;
  std::map<std::string, std::string> outputs;  // the configuration folder's files by name
  std::string project;                         // the project file
  int aheadRuns = 0;                           // tool runs under a private folder
};

// qvhost's build state with each object time as "t" (0 stays 0: no object): the times differ from
// build to build, which sources it covers and in what order must not.
std::string WithoutObjectTimes(const std::string& state) {
  std::string out;
  size_t at = 0;
  for (size_t end; (end = state.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string line = state.substr(at, end + 1 - at);
    size_t digits = line.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string::npos && line[digits] == ' ' && line.compare(0, digits, "0") != 0)
      line.replace(0, digits, "t");
    out += line;
  }
  return out + state.substr(at);
}

// Removes the private folders that ended qvhost processes left (killed by other tests): a new
// process may get the id of one of them.
void RemovePrivateFoldersOfEndedProcesses() {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((std::string(temp) + "qvhost-prerun-*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  std::vector<std::string> ended;
  do {
    unsigned long id = strtoul(data.cFileName + strlen("qvhost-prerun-"), nullptr, 10);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    DWORD code = 0;
    bool running = process && GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    if (process) CloseHandle(process);
    if (!running) ended.push_back(std::string(temp) + data.cFileName);
  } while (FindNextFileA(find, &data));
  FindClose(find);
  for (const std::string& folder : ended) RemoveTree(folder);
}

class QvhostParallel : public QvhostBlinky {
 protected:
  void SetUp() override {
    QvhostBlinky::SetUp();
    // Listings of the compiler (into the object folder, as a folder argument) and of the assembler
    // (-L joined to the folder): outputs besides the object that have to reach their place.
    std::string project = ws.Read("blinky.qvproj");
    for (auto edit : {std::make_pair(std::string("List=\"\" ListAsm=\"\""), std::string("List=\"-lC\" ListAsm=\"-lA\"")),
                      std::make_pair(std::string("OutputList=\"0\""), std::string("OutputList=\"1\""))})
      for (size_t at; (at = project.find(edit.first)) != std::string::npos;) project.replace(at, edit.first.size(), edit.second);
    ws.Write("blinky.qvproj", project);
  }

  Outcome Build(const std::vector<std::string>& args) {
    Outcome o;
    std::string log = ws.Path("sim.log");
    DeleteFileA(log.c_str());
    SetEnvironmentVariableA("OSTREVIN_SIM_LOG", log.c_str());
    o.run = Qv(args);
    SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr);
    o.aheadRuns = CountLines(ws.Read("sim.log"), "qvhost-prerun-");
    Collect(&o);
    return o;
  }

  void Collect(Outcome* out) {
    Outcome& o = *out;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(ws.Path("Debug\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        std::string content = ws.Read(std::string("Debug\\") + data.cFileName);
        if (std::string(data.cFileName) == "qvhost-build.state") content = WithoutObjectTimes(content);
        o.outputs[data.cFileName] = content;
      } while (FindNextFileA(find, &data));
      FindClose(find);
    }
    o.project = ws.Read("blinky.qvproj");
  }

  void ExpectSame(const Outcome& sequential, const Outcome& parallel, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(sequential.run.exitCode, parallel.run.exitCode);
    EXPECT_EQ(sequential.run.out, parallel.run.out);
    EXPECT_EQ(sequential.run.err, parallel.run.err);
    EXPECT_EQ(sequential.project, parallel.project);
    EXPECT_EQ(sequential.outputs.size(), parallel.outputs.size());
    for (const auto& file : sequential.outputs) {
      auto other = parallel.outputs.find(file.first);
      ASSERT_NE(parallel.outputs.end(), other) << file.first << " is missing";
      EXPECT_EQ(file.second, other->second) << file.first;
    }
  }
};

TEST_F(QvhostParallel, FullAndIncrementalBuildsGiveWhatTheSequentialBuildGives) {
  Outcome full[2], incremental[2];
  const char* jobs[2] = {"1", "8"};
  for (int i = 0; i < 2; ++i) {
    EXPECT_RUN(0, Qv({"clean"}));
    full[i] = Build({"rebuild", "-j", jobs[i]});
    ws.Touch("inc\\debug_uart.h", 0);
    incremental[i] = Build({"build", "-j", jobs[i]});
  }
  EXPECT_RUN(0, full[0].run);
  EXPECT_EQ(1, CountLines(full[0].run.out, "Done: 0 Error(s),1 Warning(s)."));
  EXPECT_TRUE(full[0].outputs.count("main.lst") && full[0].outputs.count("startup.lst") && full[0].outputs.count("blinky.out"));
  EXPECT_EQ(1, CountLines(incremental[0].run.out, "Compiling "));
  ExpectSame(full[0], full[1], "rebuild");
  ExpectSame(incremental[0], incremental[1], "after a header changed");
  // -j 1 runs nothing ahead; -j 8 runs compiles ahead, each once, and the link in its turn. A
  // compile that the build asks for before any worker took it runs in its turn, so only the first
  // few can miss out.
  EXPECT_EQ(0, full[0].aheadRuns + incremental[0].aheadRuns);
  EXPECT_GE(full[1].aheadRuns, 1);
  EXPECT_LE(full[1].aheadRuns, 5);
  EXPECT_LE(incremental[1].aheadRuns, 1);
}

// A compile error: the build goes on to the end and fails without linking; the failed source's
// stale object is gone, and nothing that was run ahead stays behind.
TEST_F(QvhostParallel, AFailingCompileFailsTheBuildAsTheSequentialBuildDoes) {
  ws.Write("src\\broken.c", "int broken;\n");
  EXPECT_RUN(0, Qv({"file", "add", "src/broken.c", "--group", "Application"}));
  EXPECT_RUN(0, Qv({"build", "-j", "1"}));
  ASSERT_TRUE(ws.Exists("Debug\\broken.o"));
  ws.Write("src\\broken.c", "// sim: warning Pe001 first\n// sim: error Pe020 identifier \"x\" is undefined\n");
  Outcome outcome[2];
  const char* jobs[2] = {"1", "8"};
  for (int i = 0; i < 2; ++i) {
    EXPECT_RUN(0, Qv({"clean"}));
    ws.Write("Debug\\broken.o", "stale");
    Outcome& o = outcome[i];
    RemovePrivateFoldersOfEndedProcesses();
    ws.Start({"rebuild", "-j", jobs[i]});
    unsigned long pid = ws.ProcessId();
    o.run = ws.Wait();
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((std::string(temp) + "qvhost-prerun-" + std::to_string(pid)).c_str()))
        << "the private folders of -j " << jobs[i] << " stayed";
    Collect(&o);
  }
  EXPECT_RUN(1, outcome[0].run);
  EXPECT_EQ(1, CountLines(outcome[0].run.out, "ERROR[Pe020]: identifier \"x\" is undefined"));
  EXPECT_EQ(1, CountLines(outcome[0].run.out, "Failed: 1 Error(s),2 Warning(s)."));
  EXPECT_EQ(0, CountLines(outcome[0].run.out, "Linking..."));
  EXPECT_EQ(0u, outcome[0].outputs.count("broken.o"));
  EXPECT_EQ(1u, outcome[0].outputs.count("main.o"));
  ExpectSame(outcome[0], outcome[1], "a compile error");
}

TEST_F(QvhostParallel, VerboseShowsEachToolsCommandLineBeforeItsOutput) {
  QvhostResult quiet = Qv({"build", "-j", "4"});
  EXPECT_RUN(0, quiet);
  EXPECT_EQ(0, CountLines(quiet.out, "iccarm.exe"));
  EXPECT_RUN(0, Qv({"clean"}));
  QvhostResult r = Qv({"build", "-v"});
  EXPECT_RUN(0, r);
  size_t led = r.out.find("Compiling led.c");
  ASSERT_NE(std::string::npos, led) << r.out;
  size_t line = r.out.find('\n', led) + 1;
  std::string command = r.out.substr(line, r.out.find('\n', line) - line);
  EXPECT_NE(std::string::npos, command.find("iccarm.exe \"--IDE2\" \"")) << command;
  EXPECT_NE(std::string::npos, command.find("led.c\" \"-o\" \"" + ws.ProjectFolder() + "\\Debug\\led.o\"")) << command;
  size_t warning = r.out.find("Warning[Pe177]");
  EXPECT_GT(warning, line);
  size_t linking = r.out.find("Linking...\n");
  ASSERT_NE(std::string::npos, linking);
  size_t next = linking + 11;
  EXPECT_NE(std::string::npos, r.out.substr(next, r.out.find('\n', next) - next).find("ilinkarm.exe \"--IDE2\"")) << r.out;
}

TEST_F(QvhostParallel, AJobCountThatIsNoCountIsRefused) {
  for (const char* n : {"0", "x", "8x", "-3", "100000"}) {
    QvhostResult r = Qv({"build", "-j", n});
    EXPECT_EQ(2, r.exitCode) << n;
    EXPECT_NE(std::string::npos, r.err.find("-j needs a number of jobs")) << n << r.err;
    EXPECT_EQ(0, CountLines(r.out, "Compiling ")) << n;
  }
  EXPECT_EQ(2, Qv({"build", "-j"}).exitCode);
}

}  // namespace

// The private folders that a killed qvhost left are removed by the next build that runs compiles
// ahead; those of running processes are not.
TEST_F(QvhostParallel, PrivateFoldersOfEndedRunsAreRemoved) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  const std::string ended = std::string(temp) + "qvhost-prerun-4000000";  // no process has that id
  const std::string running = std::string(temp) + "qvhost-prerun-" + std::to_string(GetCurrentProcessId());
  for (const std::string& folder : {ended, running}) {
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "\\0").c_str(), nullptr);
    ASSERT_TRUE(FolderExists(folder + "\\0"));
  }
  EXPECT_RUN(0, Qv({"rebuild", "-j", "4"}));
  EXPECT_FALSE(FolderExists(ended));
  EXPECT_TRUE(FolderExists(running)) << "the folder of a running process was removed";
  RemoveTree(running);
}
