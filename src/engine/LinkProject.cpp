#include "engine/LinkProject.h"

#include "engine/BuildOutput.h"
#include "engine/BuildTexts.h"
#include "engine/HostToolOutput.h"
#include "engine/ResponseFile.h"
#include "engine/UserCommands.h"
#include "cmdline/LinkerArguments.h"
#include "cmdline/OutputNames.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "settings/Sections.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"
#include "win32/DirectoryWalk.h"

static int RunTool(const std::string& commandLine, char* buffer, size_t size) {
  int exitCode = 0;
  return Interface().HostRunTool(commandLine.c_str(), ProjectDirectory().c_str(), buffer,
                                 static_cast<int>(size), &exitCode);
}

static int Summary(int errors, int warnings) {
  WriteOutput(FormatText(errors > 0 ? kLineFailed : kLineDone, errors, warnings), 0);
  return errors > 0 ? 0 : 1;
}

int LinkProject(int errors, int warnings, const std::vector<std::string>& objects, char* buffer, size_t size) {
  if (errors > 0) return Summary(errors, warnings);
  CXmlElement* configuration = Model().ActiveConfiguration();
  const CXmlElement* linker = configuration ? configuration->FirstChild(kSecLinker) : nullptr;
  const CXmlElement* output = configuration ? configuration->FirstChild(kSecOutput) : nullptr;
  if (!linker || !output) return 0;

  WriteOutput(kLineLinking, 1);
  const ToolchainLocation& tools = Toolchain();
  const std::string target = TargetFile(output);
  RemoveFile(target);
  // Too long a line goes to the tool through a response file in the list directory.
  std::string arguments = LinkInputArguments(objects, target);
  const std::string responseFile = ResponseFilePath(output);
  // A linker or librarian that could not be started has made no target: that is an error, not "Done".
  if (!IsLibraryOutput(output)) {
    BuildLinkerArguments(arguments, linker, ListDirectory(output));
    int ran = RunTool(FitCommandLine(tools.linkerPath, arguments, responseFile), buffer, size);
    errors = ParseToolBuffer(buffer, size, 1, warnings, std::string());
    if (ran != 1 && errors == 0) errors = 1;
    const char* extra = output->Attribute("OutExtra");
    if (errors == 0 && extra && std::string(extra) == "1")
      RunTool(ConverterCommandLine(tools.toolDirectory + "ielftool.exe", output), buffer, size);
  } else {
    int ran = RunTool(FitCommandLine(tools.librarianPath, arguments, responseFile), buffer, size);
    errors = ParseToolBuffer(buffer, size, 1, warnings, std::string());
    if (ran != 1 && errors == 0) errors = 1;
  }
  RunUserCommands(configuration, kUserAfterBuild);
  return Summary(errors, warnings);
}
