#include "BuildFixture.h"

#include "support/TempDir.h"

#include <windows.h>

#include <sstream>

#include "support/StagedToolkit.h"
#include "support/TempDir.h"

void BuildFixture::SetUp() {
  ASSERT_TRUE(host.loaded());
  RegisterStagedToolkit();
  logPath = dir / "sim.log";
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", logPath.c_str());
  host.NewProject();
  ASSERT_EQ(1, host.Initialize(dir / "demo.qvproj"));
  configuration = host.AddConfiguration("Debug");
  host.plugin->SetActiveConfiguration(host.root, "Debug");
  ASSERT_NE(nullptr, Section("IAR_Output"));
  Set(Section("IAR_Output"), "OutName", "1,.\\Debug\\demo");
}

void BuildFixture::TearDown() { SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr); }

CXmlElement* BuildFixture::AddSource(const std::string& relativePath, const std::string& text, CXmlElement* parent) {
  dir.Write(relativePath, text);
  return host.AddFile(parent ? parent : host.Files(), relativePath);
}

CXmlElement* BuildFixture::AddGroup(const std::string& name, CXmlElement* parent) {
  return host.AddGroup(parent ? parent : host.Files(), name);
}

CXmlElement* BuildFixture::Section(const char* name) const { return configuration->FirstChild(name); }

std::string BuildFixture::Get(const CXmlElement* element, const char* name) {
  const char* v = element->Attribute(name);
  return v ? v : "";
}

int BuildFixture::Build(int rebuild) {
  host.ClearCalls();
  return host.plugin->BuildProject(rebuild);
}

std::vector<ToolRun> BuildFixture::Runs() const {
  std::vector<ToolRun> runs;
  std::istringstream lines(ReadFileText(logPath));
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t blank = line.find(' ');
    runs.push_back({line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1)});
  }
  return runs;
}

std::vector<std::string> BuildFixture::RunTools() const {
  std::vector<std::string> tools;
  for (const ToolRun& r : Runs()) tools.push_back(r.tool);
  return tools;
}

std::vector<std::string> BuildFixture::Compiled() const {
  std::vector<std::string> names;
  for (const ToolRun& r : Runs()) {
    if (r.tool != "iccarm" && r.tool != "iasmarm") continue;
    // The source is the first quoted argument after "--IDE2".
    size_t start = r.commandLine.find("\"--IDE2\" \"");
    if (start == std::string::npos) continue;
    start += 10;
    std::string source = r.commandLine.substr(start, r.commandLine.find('"', start) - start);
    names.push_back(source.substr(source.find_last_of('\\') + 1));
  }
  return names;
}

void BuildFixture::ClearLog() const { DeleteFileA(logPath.c_str()); }

void BuildFixture::SetFileAge(const std::string& path, int secondsFromNow) {
  ASSERT_TRUE(SetLastWriteFromNow(path, secondsFromNow)) << path;
}

bool BuildFixture::Exists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
