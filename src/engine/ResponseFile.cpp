#include "engine/ResponseFile.h"

#include "cmdline/OutputNames.h"
#include "toolchain/Paths.h"
#include "win32/CreateFolder.h"
#include "win32/DirectoryWalk.h"
#include "win32/FileWrite.h"

std::string ResponseFilePath(const CXmlElement* outputSection) {
  std::string folder, name;
  SplitPath(OutputName(outputSection), &folder, &name);
  // The list directory may hold a doubled separator ("<project directory>\\Debug"); the full path
  // reads cleanly on the command line.
  const std::string path = ListDirectory(outputSection) + "\\" + name + ".xcl";
  const std::string full = FullPath(path);
  return full.empty() ? path : full;
}

std::string FitCommandLine(const std::string& toolPath, const std::string& arguments,
                           const std::string& responseFile) {
  if (toolPath.size() + arguments.size() <= kLongestCommandLine) {
    RemoveFile(responseFile);
    return toolPath + arguments;
  }
  std::string folder, name;
  SplitPath(responseFile, &folder, &name);
  if (!folder.empty()) CreateFolder(folder);
  if (!WriteWholeFile(responseFile, arguments)) return toolPath + arguments;
  return toolPath + " -f \"" + responseFile + "\"";
}
