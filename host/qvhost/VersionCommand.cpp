// qvhost --version: the host's version and the version and text language of the plug-in it loads,
// read from the plug-in's version resource (the library is not loaded for it).
#include <windows.h>

#include <string>
#include <vector>

#include "Commands.h"
#include "Console.h"
#include "HostSession.h"
#include "OstrevinVersion.h"

namespace {

// A value of the version resource's first string table, "" when there is none.
std::string VersionValue(const std::vector<char>& block, const std::string& name) {
  struct Translation {
    WORD language, codePage;
  };
  Translation* t = nullptr;
  UINT size = 0;
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&t), &size) ||
      size < sizeof(Translation))
    return "";
  char key[128];
  wsprintfA(key, "\\StringFileInfo\\%04x%04x\\%s", t->language, t->codePage, name.c_str());
  char* value = nullptr;
  if (!VerQueryValueA(block.data(), key, reinterpret_cast<void**>(&value), &size) || !value || size == 0) return "";
  return std::string(value, strnlen(value, size));
}

}  // namespace

int RunVersion() {
  PrintLine(std::string("qvhost ") + OSTREVIN_VERSION_TEXT);
  std::string path = ProgramFolder() + "plugins\\Ostrevin.dll";
  DWORD ignored = 0;
  DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
  std::vector<char> block(size);
  if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, block.data())) {
    PrintReason("no plug-in with a version at " + path);
    return kExitFailed;
  }
  std::string version = VersionValue(block, "FileVersion");
  std::string language = VersionValue(block, "BuildLanguage");
  PrintLine("plug-in Ostrevin.dll " + (version.empty() ? std::string("(no version)") : version) + ", " +
            (language.empty() ? std::string("unknown") : language) + " build, " + path);
  return kExitDone;
}
