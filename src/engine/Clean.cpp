#include "engine/Clean.h"

#include <vector>

#include "engine/CompileFile.h"
#include "engine/ConfigurationGuard.h"
#include "engine/ResponseFile.h"
#include "cmdline/OutputNames.h"
#include "project/ProjectModel.h"
#include "settings/Sections.h"
#include "toolchain/Paths.h"
#include "win32/AnsiChars.h"
#include "win32/DirectoryWalk.h"

const char* const kOutputExtensions = "O;OUT;BIN;HEX;SREC;MAP;LST";

static bool IsOutputExtension(const std::string& name) {
  static const std::vector<std::string> extensions = SplitList(kOutputExtensions, ";");
  std::string base, extension;
  SplitFileName(UpperAscii(name), &base, &extension);
  for (const std::string& e : extensions)
    if (e == extension) return true;
  return false;
}

static std::string WithSeparator(const std::string& directory) {
  return EndsWithAnsiChar(directory, '\\') ? directory : directory + "\\";
}

bool DeleteOutputsIn(const std::string& directory) {
  const std::string folder = WithSeparator(directory);
  CDirectoryListing listing(folder + "*");
  if (!listing.ok()) return false;
  DirectoryEntry entry;
  while (listing.Next(&entry)) {
    if (entry.directory) {
      if (!entry.name.empty() && entry.name[0] != '.' && !entry.reparsePoint)
        DeleteOutputsIn(folder + entry.name + "\\");
    } else if (IsOutputExtension(entry.name)) {
      RemoveFile(folder + entry.name);
    }
  }
  return true;
}

void CleanProject() {
  CXmlElement* configuration = Model().ActiveConfiguration();
  const CXmlElement* output = configuration ? configuration->FirstChild(kSecOutput) : nullptr;
  if (!output || !AcceptConfigurationName(configuration)) return;
  DeleteOutputsIn(ObjectDirectory(configuration));
  RemoveFile(ResponseFilePath(output));
  const std::string name = OutputName(output);
  for (const char* extension : {".out", ".bin", ".hex", ".srec"}) RemoveFile(name + extension);
}
