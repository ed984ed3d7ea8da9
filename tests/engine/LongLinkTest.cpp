// Links and archives whose command line would pass the system's limit: the arguments go to the tool
// in a response file in the list directory; shorter lines stay as they are.
#include "BuildFixture.h"
#include "support/Text.h"

namespace {

std::string Q(const std::string& value) { return " \"" + value + "\""; }

const int kLongObjects = 220;  // of about 160 characters each: more than 32,000 together

class LongLinkTest : public BuildFixture {
 protected:
  void SetUp() override {
    BuildFixture::SetUp();
    // Every linker value that reaches the command line, so that its text is known in full.
    CXmlElement* linker = Section("IAR_Linker");
    for (const char* name : {"Map", "Log", "ConfigDefine", "Define", "UseCmd", "ExtraLibrary", "KeepSymbol", "Image",
                             "EnableRemark", "WarAsErr", "AutoLibrary", "DebugRelease"})
      Set(linker, name, "");
    Set(linker, "Config", config.c_str());
    Set(linker, "Entry", "__iar_program_start");
    Set(linker, "Semihosting", "--semihosting");
  }
  // Object files listed in the project (type 10), passed to the tools by their relative paths.
  std::vector<std::string> AddObjects(int count) {
    std::vector<std::string> objects;
    for (int i = 0; i < count; ++i) {
      std::string name = "objects\\" + std::string(150, 'm') + "_" + std::to_string(1000 + i) + ".o";
      AddSource(name, "not made by the compiler\n");
      objects.push_back(name);
    }
    return objects;
  }
  // The argument text as composed: inputs, "-o", the target, then (linker only) the options.
  std::string Arguments(const std::vector<std::string>& objects, bool library) const {
    std::string text = " \"--IDE2\"";
    for (const std::string& o : objects) text += Q(o);
    text += Q("-o") + Q(Path(library ? ".\\Debug\\demo.a" : ".\\Debug\\demo.out"));
    if (!library) text += Q("--config") + Q(config) + Q("--entry") + Q("__iar_program_start") + Q("--semihosting");
    return text;
  }
  std::string LastToolRun() const {
    std::vector<HostCall> runs = host.CallsNamed("HostRunTool");
    return runs.empty() ? std::string() : runs.back().text;
  }

  const std::string config = std::string(OSTREVIN_STAGE_DIR) + "\\toolkit\\ARM\\CONFIG\\generic.icf";
  const std::string responseFile = Path("Debug\\demo.xcl");
};

TEST_F(LongLinkTest, TooLongALinkOrArchiveLineGoesThroughAResponseFile) {
  const std::vector<std::string> objects = AddObjects(kLongObjects);
  struct Case {
    const char* outExe;
    const char* tool;
    const char* target;
    const char* inputKey;  // the target's line for each input
  } cases[] = {{"1", "ilinkarm", "Debug\\demo.out", "input"}, {"0", "iarchive", "Debug\\demo.a", "member"}};
  for (const Case& c : cases) {
    Set(Section("IAR_Output"), "OutExe", c.outExe);
    ClearLog();
    ASSERT_EQ(1, Build()) << c.tool << "\n" << host.output;
    EXPECT_TRUE(Contains(host.output, "Linking...Done: 0 Error(s),0 Warning(s).\r\n")) << c.tool << "\n" << host.output;
    const std::string arguments = Arguments(objects, c.outExe[0] == '0');
    ASSERT_GT(arguments.size(), 32000u);
    // The response file holds the argument text exactly, and stays after the run.
    EXPECT_EQ(arguments, ReadFileText(responseFile)) << c.tool;
    const std::string line = LastToolRun();
    const std::string tail = " -f \"" + responseFile + "\"";
    ASSERT_GT(line.size(), tail.size()) << c.tool;
    EXPECT_EQ(tail, line.substr(line.size() - tail.size())) << c.tool;
    const std::string tool = line.substr(0, line.size() - tail.size());
    const std::string program = "\\" + std::string(c.tool) + ".exe";
    ASSERT_GT(tool.size(), program.size()) << line;
    EXPECT_EQ(program, tool.substr(tool.size() - program.size())) << line;
    // The tool read every input from it.
    std::vector<ToolRun> runs = Runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(c.tool, runs.back().tool);
    const std::string image = ReadFileText(Path(c.target));
    size_t inputs = 0;
    for (size_t pos = 0; (pos = image.find("\n" + std::string(c.inputKey) + " ", pos)) != std::string::npos; ++pos) ++inputs;
    EXPECT_EQ(static_cast<size_t>(kLongObjects), inputs) << c.tool;
  }
  // The clean removes the response file with the other outputs, and only that one.
  dir.Write("Debug\\notes.xcl", "x");
  host.plugin->CleanProject();
  EXPECT_FALSE(Exists(responseFile));
  EXPECT_TRUE(Exists(Path("Debug\\notes.xcl")));
}

TEST_F(LongLinkTest, ALineThatFitsKeepsTheObjectsOnTheCommandLine) {
  AddSource("main.c", "int main;\n");
  const std::vector<std::string> objects = AddObjects(3);
  dir.Write("Debug\\demo.xcl", "left by an earlier link");
  ASSERT_EQ(1, Build()) << host.output;
  const std::string line = LastToolRun();
  EXPECT_FALSE(Contains(line, " -f ")) << line;
  std::vector<std::string> inputs = {Path("Debug\\main.o")};
  inputs.insert(inputs.end(), objects.begin(), objects.end());
  const std::string arguments = Arguments(inputs, false);
  ASSERT_GT(line.size(), arguments.size());
  EXPECT_EQ(arguments, line.substr(line.size() - arguments.size()));
  // A response file of an earlier link no longer describes this one.
  EXPECT_FALSE(Exists(responseFile));
}

}  // namespace
