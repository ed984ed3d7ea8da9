#include "engine/CompileFile.h"

#include <vector>

#include "engine/BuildOutput.h"
#include "engine/BuildTexts.h"
#include "engine/ConfigurationGuard.h"
#include "engine/HostToolOutput.h"
#include "engine/StopFlag.h"
#include "engine/UserCommands.h"
#include "cmdline/Arguments.h"
#include "cmdline/AssemblerArguments.h"
#include "cmdline/CompilerArguments.h"
#include "cmdline/OutputNames.h"
#include "cmdline/SectionChain.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "project/ShowMessage.h"
#include "settings/Sections.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"

static const char* Text(const char* value) { return value ? value : ""; }

std::string ObjectDirectory(const CXmlElement* configuration) {
  // A missing section reads as an empty "OutList": the project directory.
  return ListDirectory(configuration ? configuration->FirstChild(kSecOutput) : nullptr);
}

std::string ToolSourcePath(const CXmlElement* file) {
  std::string relative = Text(file->Attribute("RelativePath"));
  if (relative.find(':') != std::string::npos) return relative;
  return ProjectDirectory() + "\\" + relative;
}

std::string ObjectPath(const CXmlElement* file, const std::string& objectDirectory) {
  return objectDirectory + "\\" + Text(file->Attribute("Output"));
}

bool SourcePathsFit(const CXmlElement* file, const std::string& objectDirectory, SourcePaths* paths) {
  const char* relative = Text(file->Attribute("RelativePath"));
  // JoinProjectPath hands back a path containing ":" as written: its length is checked here too.
  paths->source = FullPath(JoinProjectPath(ProjectDirectory(), relative));
  paths->object = FullPath(ObjectPath(file, objectDirectory));
  if (!paths->source.empty() && !paths->object.empty()) return true;
  WriteOutput(FormatText(kLinePathTooLong, relative), 1);
  return false;
}

bool CompileOneFile(const char* sectionName, const CXmlElement* file, const std::string& objectDirectory,
                    char* buffer, size_t size) {
  CXmlElement* configuration = Model().ActiveConfiguration();
  if (!configuration) return false;
  const bool assembler = std::string(sectionName) == kSecAsmParam;

  std::string directory, name;
  SplitPath(Text(file->Attribute("RelativePath")), &directory, &name);
  WriteOutput((assembler ? kLineAssembling : kLineCompiling) + FormatText(kLineFileName, name.c_str()), 0);
  RunUserCommands(configuration, kUserBeforeCompile);

  std::string args = "\"--IDE2\"";
  AddQuotedArg(args, ToolSourcePath(file));
  AddQuotedArg(args, "-o");
  AddQuotedArg(args, ObjectPath(file, objectDirectory));

  SectionChain settings = FindEffectiveSection(file, sectionName);
  if (!settings.section) return false;
  if (assembler)
    BuildAssemblerArguments(args, settings, objectDirectory);
  else
    BuildCompilerArguments(args, settings, objectDirectory);

  const ToolchainLocation& tools = Toolchain();
  std::string commandLine = (assembler ? tools.assemblerPath : tools.compilerPath) + " " + args;
  int exitCode = 0;
  return Interface().HostRunTool(commandLine.c_str(), ProjectDirectory().c_str(), buffer,
                                 static_cast<int>(size), &exitCode) == 1;
}

int CompileFile(CXmlElement* file) {
  if (!file) return 0;
  StopRequested = false;
  if (!Model().ActiveConfiguration()) {
    ShowMessage(kNoConfigurationMessage, 0);
    return 0;
  }
  if (!EnsureToolchain()) {
    ShowToolchainMissing();
    return 0;
  }
  int type = 0;
  file->AttributeInt("FileType", &type);
  if (!IsSourceKind(type)) {
    ShowMessage(kMsgNotSource, 0);
    return 0;
  }

  std::vector<char> buffer(kCompileBufferSize, 0);
  int errors = 0, warnings = 0;
  Interface().HostBuildStarting();
  if (!AcceptConfigurationName(Model().ActiveConfiguration())) return 0;
  const std::string relative = Text(file->Attribute("RelativePath"));
  const std::string objectDirectory = ObjectDirectory(Model().ActiveConfiguration());
  SourcePaths paths;
  if (!SourcePathsFit(file, objectDirectory, &paths)) {
    errors = 1;
  } else if (type == kKindAsm) {
    CompileOneFile(kSecAsmParam, file, objectDirectory, buffer.data(), buffer.size());
    ParseAssemblerBuffer(buffer.data(), buffer.size(), warnings, errors, relative);
  } else {
    CompileOneFile(kSecCParam, file, objectDirectory, buffer.data(), buffer.size());
    errors = ParseToolBuffer(buffer.data(), buffer.size(), 0, warnings, paths.source);
  }
  WriteOutput(FormatText(kLineResult, errors, warnings), 1);
  if (StopRequested) WriteOutput(kLineStopped, 1);
  return 1;
}
