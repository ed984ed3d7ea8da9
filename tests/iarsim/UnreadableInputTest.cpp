// The simulated compiler and assembler on inputs that exist but cannot be read (held open by
// another program that shares nothing): a fatal error record, exit code 2, and no object, as the
// real tools do; never a translation of an empty file.
#include <windows.h>

#include <gtest/gtest.h>

#include "SimTools.h"

namespace {

// Holds a file open with no sharing, as an editor or a virus scanner may.
class CExclusiveOpen {
 public:
  explicit CExclusiveOpen(const std::string& path)
      : h_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~CExclusiveOpen() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  bool held() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

}  // namespace

TEST(SimUnreadableInput, IsAFatalRecordAndLeavesNoObject) {
  struct Case {
    const char* tool;
    const char* source;
    const char* text;
    const char* locked;    // the file held open
    const char* expected;  // in the records
  };
  const Case cases[] = {
      {"iccarm", "main.c", "int a;\n", "main.c", "$$TYPE \"12\" $$TAG \"Pe1696\""},
      {"iccarm", "main.c", "int a;\n#include \"board.h\"\n", "board.h",
       "$$MSG_POS \"2\" \"1\" $$TYPE \"12\" $$TAG \"Pe1696\" $$TXT_BEGIN \"cannot open source file \\\"board.h\\\"\""},
      {"iasmarm", "start.s", "  NOP\n", "start.s", "$$TYPE \"14\""},
      {"iasmarm", "start.s", "#include \"board.h\"\n  NOP\n", "board.h", "$$TYPE \"14\""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write(c.source, c.text);
    dir.Write("board.h", "int b;\n");
    const std::string object = dir / "out.o";
    dir.Write("out.o", "an object of an earlier run\n");
    CExclusiveOpen hold(dir / c.locked);
    ASSERT_TRUE(hold.held()) << c.locked;
    ToolRun run = RunTool(c.tool, " \"--IDE2\"" + Q(dir / c.source) + Q("-o") + Q(object), dir.path());
    EXPECT_EQ(2, run.exitCode) << c.tool << " " << c.locked << "\n" << run.output;
    EXPECT_NE(std::string::npos, run.output.find(c.expected)) << c.tool << " " << c.locked << "\n" << run.output;
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(object.c_str())) << c.tool << " " << c.locked;
  }
}
