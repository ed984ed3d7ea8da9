#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "project/Language.h"
#include "engine/ToolOutput.h"
#include "engine/ToolRecords.h"

namespace {

// Surroundings of a project under C:\P\: full paths as given, relative paths under C:\P\.
class FakeEnv : public ToolOutputEnv {
 public:
  void Write(const std::string& line, int flag) override { lines.push_back({line, flag}); }
  bool StopRequested() override { return stopAfter >= 0 && static_cast<int>(lines.size()) >= stopAfter; }
  std::string FullPath(const std::string& path) override { return path; }
  std::string ProjectRelativePath(const std::string& path) override {
    return path.compare(0, 5, "C:\\P\\") == 0 ? path.substr(5) : path;
  }
  std::string AbsoluteSourcePath(const std::string& path) override {
    return path.find(':') != std::string::npos ? path : "C:\\P\\" + path;
  }
  void ReplaceHeaders(const std::string& source, HeaderSet headers) override {
    ++replaced;
    replacedSource = source;
    recorded = std::move(headers);
  }

  std::vector<std::pair<std::string, int>> lines;
  int stopAfter = -1;  // stop once this many lines were written
  int replaced = 0;
  std::string replacedSource;
  HeaderSet recorded;
};

std::string Banner(size_t length = kToolBannerLength) { return std::string(length, '='); }

std::string Record(const std::string& fields) { return "$$TOOL_BEGIN $$VERSION \"2\" " + fields + " $$TOOL_END\n"; }

std::string Message(int type, const std::string& tag, const std::string& text, const std::string& pos = "") {
  std::string f = "$$MSG_BEGIN ";
  if (!pos.empty()) f += "$$FILEPATH \"C:\\P\\src\\main.c\" $$MSG_POS \"" + pos + "\" \"5\" ";
  f += "$$TYPE \"" + std::to_string(type) + "\" $$TAG \"" + tag + "\" $$TXT_BEGIN \"" + text + "\"";
  return Record(f);
}

std::vector<std::string> Texts(const FakeEnv& env) {
  std::vector<std::string> r;
  for (auto& l : env.lines) r.push_back(l.first);
  return r;
}

TEST(ToolOutput, ShortOutputIsReportedAndChangesNothing) {
  FakeEnv env;
  int warnings = 0;
  std::string output = Banner(328);
  EXPECT_EQ(0, ParseToolOutput(output, 0, warnings, "C:\\P\\a.c", env));
  ASSERT_EQ(1u, env.lines.size());
  EXPECT_EQ(Localized("IAR 不正确，可能已损坏，或版本不是5.11", "IAR is not right: it may be damaged, or its version is not 5.11"), env.lines[0].first);
  EXPECT_EQ(1, env.lines[0].second);
  EXPECT_EQ(0, env.replaced);
}

// A tool ended by a stop leaves a short output (or none): after the stop it is no message.
TEST(ToolOutput, ShortOutputAfterAStopIsNoMessage) {
  for (int mode : {0, 1}) {
    for (const std::string& output : {std::string(), Banner(100)}) {
      FakeEnv env;
      env.stopAfter = 0;
      int warnings = 0;
      EXPECT_EQ(0, ParseToolOutput(output, mode, warnings, "C:\\P\\a.c", env));
      EXPECT_TRUE(env.lines.empty());
      EXPECT_EQ(0, env.replaced);
    }
  }
}

TEST(ToolOutput, OutputOf329CharactersIsParsedFromPosition330) {
  FakeEnv env;
  int warnings = 0;
  EXPECT_EQ(0, ParseToolOutput(Banner(329), 0, warnings, "C:\\P\\a.c", env));
  EXPECT_TRUE(env.lines.empty());
  EXPECT_EQ(1, env.replaced);
  EXPECT_TRUE(env.recorded.empty());

  // A record inside the first 330 characters is banner; the first one after it counts.
  FakeEnv env2;
  std::string early = Message(11, "Pe1", "early");
  std::string output = early + Banner(kToolBannerLength - early.size()) + Message(11, "Pe2", "late");
  EXPECT_EQ(1, ParseToolOutput(output, 0, warnings, "C:\\P\\a.c", env2));
  EXPECT_EQ(std::vector<std::string>{"ERROR[Pe2]: late"}, Texts(env2));
}

TEST(ToolOutput, CompilerLinesWithAndWithoutPosition) {
  FakeEnv env;
  int warnings = 1;
  std::string output = Banner() + Message(10, "Pe177", "variable \\\"x\\\" was declared but never referenced", "12") +
                       Message(10, "Pe550", "set but not used") + Message(2, "", "Errors: none\\n") + " $$TOOL_EXIT\n";
  EXPECT_EQ(0, ParseToolOutput(output, 0, warnings, "C:\\P\\src\\main.c", env));
  EXPECT_EQ(3, warnings);
  EXPECT_EQ((std::vector<std::string>{
                "C:\\P\\src\\main.c(12): Warning[Pe177]: variable \"x\" was declared but never referenced",
                "Warning[Pe550]: set but not used"}),
            Texts(env));
  EXPECT_EQ(1, env.lines[0].second);
}

TEST(ToolOutput, LinkerModeWordsAndNoHeaderRecording) {
  FakeEnv env;
  int warnings = 0;
  std::string output = Banner() + Record("$$FILEPATH \"C:\\P\\inc\\board.h\"") +
                       Message(11, "Li005", "no definition for \\\"main\\\"") + Message(10, "Lp002", "veneer");
  EXPECT_EQ(1, ParseToolOutput(output, 1, warnings, "", env));
  EXPECT_EQ(1, warnings);
  EXPECT_EQ((std::vector<std::string>{"Link ERROR[Li005]: no definition for \"main\"", "Link Warning[Lp002]: veneer"}),
            Texts(env));
  EXPECT_EQ(0, env.replaced);
}

TEST(ToolOutput, TextEscapes) {
  struct Case {
    const char* raw;
    const char* text;
  } cases[] = {
      {"line\\nbreak", "linebreak"},
      {"say \\\"hi\\\" now", "say \"hi\" now"},
      {"a\\\\b", "a\\b"},
      {"c:\\tmp\\x", "c:\\tmp\\x"},  // other backslashes stay
      {"ends \\\\", "ends \\"},
  };
  for (const Case& c : cases) {
    std::string chunk = "$$TOOL_BEGIN $$TYPE \"11\" $$TXT_BEGIN \"" + std::string(c.raw) + "\" $$TOOL_END";
    EXPECT_EQ(c.text, RecordText(chunk)) << c.raw;
  }
}

TEST(ToolOutput, ToolBeginAfterQuoteInsideTextStartsNoRecord) {
  FakeEnv env;
  int warnings = 0;
  std::string output = Banner() + Message(11, "Pe20", "token \\\"$$TOOL_BEGIN\\\" seen") + Message(11, "Pe21", "next");
  EXPECT_EQ(2, ParseToolOutput(output, 0, warnings, "C:\\P\\a.c", env));
  EXPECT_EQ((std::vector<std::string>{"ERROR[Pe20]: token \"$$TOOL_BEGIN\" seen", "ERROR[Pe21]: next"}), Texts(env));

  FakeEnv env2;
  int errors = 0;
  ParseAssemblerOutput(Message(14, "", "got \\\"$$TOOL_BEGIN\\\""), warnings, errors, "a.s", env2);
  EXPECT_EQ(1, errors);
  EXPECT_EQ(std::vector<std::string>{"got \"$$TOOL_BEGIN\""}, Texts(env2));
}

TEST(ToolOutput, MessageTypesInBothParsers) {
  struct Case {
    int type;
    const char* toolLine;  // nullptr: nothing written
    int toolErrors, toolWarnings;
    const char* asmLine;
    int asmErrors, asmWarnings;
  } cases[] = {
      {2, nullptr, 0, 0, nullptr, 0, 0},
      {3, "Note:text", 0, 0, "text", 1, 0},
      {10, "Warning[T1]: text", 0, 1, "text", 0, 1},
      {11, "ERROR[T1]: text", 1, 0, "text", 1, 0},
      {12, "ERROR[T1]: text", 1, 0, "text", 1, 0},
      {14, "Warning[T1]: text", 0, 1, "text", 1, 0},
      {0, "ERROR[T1]: text", 1, 0, "text", 1, 0},
  };
  for (const Case& c : cases) {
    FakeEnv tool;
    int warnings = 0;
    EXPECT_EQ(c.toolErrors, ParseToolOutput(Banner() + Message(c.type, "T1", "text"), 0, warnings, "C:\\P\\a.c", tool))
        << c.type;
    EXPECT_EQ(c.toolWarnings, warnings) << c.type;
    EXPECT_EQ(c.toolLine ? std::vector<std::string>{c.toolLine} : std::vector<std::string>{}, Texts(tool)) << c.type;

    FakeEnv as;
    int aw = 7, ae = 7;
    ParseAssemblerOutput(Message(c.type, "T1", "text"), aw, ae, "a.s", as);
    EXPECT_EQ(c.asmErrors, ae) << c.type;
    EXPECT_EQ(c.asmWarnings, aw) << c.type;
    EXPECT_EQ(c.asmLine ? std::vector<std::string>{c.asmLine} : std::vector<std::string>{}, Texts(as)) << c.type;
  }
}

TEST(ToolOutput, AssemblerPrefixIsTheAbsoluteSourceAndComPos) {
  FakeEnv env;
  int warnings = 0, errors = 0;
  std::string output = Record("$$MSG_BEGIN $$COM_POS \"7\" \"3\" $$TYPE \"14\" $$TXT_BEGIN \"bad operand\"") +
                       Record("$$MSG_BEGIN $$TYPE \"10\" $$TXT_BEGIN \"no position\"") +
                       Record("$$MSG_BEGIN $$TYPE \"2\" $$TXT_BEGIN \"Errors: 1\"");
  ParseAssemblerOutput(output, warnings, errors, "src\\start.s", env);
  EXPECT_EQ(1, errors);
  EXPECT_EQ(1, warnings);
  EXPECT_EQ((std::vector<std::string>{"C:\\P\\src\\start.s(7): bad operand", "no position"}), Texts(env));
}

TEST(ToolOutput, FileRecordsBecomeTheSourceHeaders) {
  FakeEnv env;
  int warnings = 0;
  std::string output = Banner() + Record("$$FILEPATH \"C:\\P\\src\\main.c\"") +
                       Record("$$FILEPATH \"C:\\P\\inc\\board.h\"") + Record("$$FILEPATH \"C:\\EW\\ARM\\INC\\stdio.h\"") +
                       Record("$$FILEPATH \"C:\\P\\inc\\board.h\"") + Record("$$FILEPATH \"C:\\P\\cpp\\vec.hpp\"") +
                       Record("$$FILEPATH \"C:\\P\\x.hw\\inc.inl\"");
  ParseToolOutput(output, 0, warnings, "C:\\P\\src\\main.c", env);
  EXPECT_EQ(1, env.replaced);
  EXPECT_EQ("C:\\P\\src\\main.c", env.replacedSource);
  EXPECT_EQ((HeaderSet{"C:\\EW\\ARM\\INC\\stdio.h", "cpp\\vec.hpp", "inc\\board.h", "x.hw\\inc.inl"}), env.recorded);
}

TEST(ToolOutput, StopEndsTheParseAndKeepsTheRecordedHeaders) {
  FakeEnv env;
  env.stopAfter = 1;
  int warnings = 0;
  std::string output = Banner() + Record("$$FILEPATH \"C:\\P\\inc\\a.h\"") + Message(11, "E1", "one") +
                       Message(11, "E2", "two") + Message(11, "E3", "three");
  EXPECT_EQ(2, ParseToolOutput(output, 0, warnings, "C:\\P\\a.c", env));
  EXPECT_EQ(std::vector<std::string>{"ERROR[E1]: one"}, Texts(env));
  EXPECT_EQ(0, env.replaced);

  FakeEnv as;
  as.stopAfter = 0;
  int errors = 0;
  ParseAssemblerOutput(Message(11, "", "one") + Message(11, "", "two"), warnings, errors, "a.s", as);
  EXPECT_TRUE(as.lines.empty());
  EXPECT_EQ(1, errors);
}

TEST(ToolOutput, OutputCutInsideARecord) {
  // What a host leaves when the tool printed more than the buffer holds: the last record is cut.
  std::string full = Banner() + Message(10, "W1", "first") + Message(11, "E1", "second message text");
  struct Case {
    const char* cutAt;  // the output ends right before this text's last occurrence
    std::vector<std::string> lines;
    int errors;
  } cases[] = {
      {" text\"", {"Warning[W1]: first", "ERROR[E1]: "}, 1},   // inside the text: no ending quote
      {" $$TAG \"E1\"", {"Warning[W1]: first", "ERROR[]: "}, 1},  // type read, tag and text lost
      {"1\" $$TAG \"E1\"", {"Warning[W1]: first"}, 0},        // inside the type: a file record
  };
  for (const Case& c : cases) {
    FakeEnv env;
    int warnings = 0;
    std::string cut = full.substr(0, full.rfind(c.cutAt));
    EXPECT_EQ(c.errors, ParseToolOutput(cut, 0, warnings, "C:\\P\\a.c", env)) << cut;
    EXPECT_EQ(c.lines, Texts(env)) << cut;
    EXPECT_EQ(1, warnings);
  }
}

TEST(ToolRecords, FieldReaders) {
  std::string_view chunk = "$$TOOL_BEGIN $$TYPE \"12abc\" $$TAG \"Pe1\" $$MSG_POS \"4\" \"9\" $$TXT_BEGIN \"t";
  EXPECT_EQ(12, RecordType(chunk));
  EXPECT_EQ("Pe1", RecordTag(chunk));
  EXPECT_EQ("4", FieldValue(chunk, kTokenMsgPos));  // the first quoted value only
  EXPECT_EQ("", RecordText(chunk));                 // no closing quote
  EXPECT_EQ("", FieldValue(chunk, kTokenFilePath));
  EXPECT_FALSE(HasField(chunk, kTokenFilePath));
  EXPECT_EQ(-1, RecordType("$$TOOL_BEGIN $$TYPE \"\""));
  EXPECT_EQ(-1, RecordType("$$TOOL_BEGIN"));
  EXPECT_EQ(-1, RecordType("$$TYPE"));  // value past the chunk's end
}

TEST(ToolRecords, ChunksIncludeTheNextStartsFirstCharacter) {
  std::string output = "ab$$TOOL_BEGIN x $$TOOL_BEGIN y";
  RecordChunks chunks(output, 0);
  std::string_view c;
  std::vector<std::string> got;
  while (chunks.Next(&c)) got.emplace_back(c);
  EXPECT_EQ((std::vector<std::string>{"ab$", "$$TOOL_BEGIN x $", "$$TOOL_BEGIN y"}), got);
}

}  // namespace
