// toolchain: shows a toolchain profile of the preferences library, or records a tool directory as
// the first one the plug-in searches.
#include "Commands.h"
#include "Console.h"
#include "FileIO.h"
#include "ProjectRun.h"
#include "ToolchainProfiles.h"
#include "win32/AnsiChars.h"

namespace {

const char* const kTools[] = {"iccarm.exe", "iasmarm.exe", "ilinkarm.exe", "iarchive.exe"};

// dir must end in a backslash, since the names are appended as they are; one missing tool is
// enough to fail.
bool HoldsTools(const std::string& dir) {
  for (const char* tool : kTools)
    if (!FileExists(dir + tool)) return false;
  return true;
}

// The entries of a list field, split at "?" (or ";"), without empty ones.
std::vector<std::string> ListEntries(const std::string& text) {
  std::vector<std::string> entries;
  size_t start = 0;
  for (;;) {
    // For "C:\a?;C:\b?" the text between the two adjacent separators and behind the last one is
    // empty, which leaves C:\a and C:\b.
    size_t end = text.find_first_of("?;", start);
    std::string e = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!e.empty()) entries.push_back(e);
    if (end == std::string::npos) return entries;
    start = end + 1;
  }
}

std::string Separated(std::string field) {
  for (char& c : field)
    if (c == '?') c = ';';
  return field;
}

// The profile name: --profile, else that of the project named with -p, else the default.
bool ProfileName(const Arguments& args, std::string* name) {
  if (args.Has("profile")) {
    *name = args.Value("profile");
    return true;
  }
  *name = HostProjectData().profileName;
  if (!args.Has("project")) return true;
  std::string text, error;
  ProjectDocument document;
  // The project file is parsed on its own here, without opening a project run.
  if (!ReadWholeFile(args.Value("project"), &text, &error) || !ParseProjectFile(text, &document, &error)) {
    PrintReason(args.Value("project") + ": " + error);
    return false;
  }
  *name = document.host.profileName;
  return true;
}

}  // namespace

int RunToolchain(const Arguments& args) {
  std::string profileName;
  if (!ProfileName(args, &profileName)) return kExitRefused;
  std::string error;
  std::string exeFolder = ProgramFolder();
  std::vector<ToolchainProfile> profiles;
  if (!ReadProfiles(exeFolder, &profiles, &error)) return Refuse(kExitFailed, error);
  ToolchainProfile* profile = nullptr;
  // The first profile of that name wins. The pointer leads into the vector, so it must be taken
  // anew after any push_back.
  for (ToolchainProfile& p : profiles)
    if (p[0] == profileName && !profile) profile = &p;

  if (args.positional.empty()) {
    if (!profile) return Refuse(kExitFailed, "no toolchain profile " + profileName);
    PrintLine("toolchain profile " + profileName + ":");
    PrintLine("  tool directories:    " + Separated((*profile)[4]));
    PrintLine("  include directories: " + Separated((*profile)[3]));
    PrintLine("  linker inputs:       " + Separated((*profile)[2]));
    return kExitDone;
  }

  std::string dir = AbsolutePath(args.positional[0]);
  if (!dir.empty() && !EndsWithAnsiChar(dir, '\\')) dir += '\\';
  std::string toolDir;
  // An installation folder is tried before a plain tool directory: C:\Tools is recorded as
  // C:\Tools\ARM\bin if that holds the tools, otherwise as C:\Tools if they lie there. Neither
  // form keeps the closing backslash.
  if (!dir.empty() && HoldsTools(dir + "ARM\\bin\\")) toolDir = dir + "ARM\\bin";
  else if (!dir.empty() && HoldsTools(dir)) toolDir = dir.substr(0, dir.size() - 1);
  if (toolDir.empty())
    return Refuse(kExitRefused, "neither " + dir + " nor " + dir + "ARM\\bin\\ holds iccarm.exe, iasmarm.exe, ilinkarm.exe and iarchive.exe");
  if (!profile) {
    // Recording a directory creates a missing profile, whereas showing one refuses. No pointer
    // into the vector is held at this point.
    profiles.push_back(ToolchainProfile());
    profile = &profiles.back();
    (*profile)[0] = profileName;
  }
  // The new directory goes first; the others stay behind it, each once.
  std::string list = toolDir + "?";
  // With C:\new recorded over "C:\old?C:\new?" the list becomes "C:\new?C:\old?"; each entry is
  // followed by a separator.
  for (const std::string& entry : ListEntries((*profile)[4]))
    if (!EqualsNoCase(entry, toolDir)) list += entry + "?";
  (*profile)[4] = list;
  // The whole set goes back, so the other profiles are kept.
  if (!WriteProfiles(exeFolder, profiles, &error)) return Refuse(kExitFailed, error);
  PrintLine("toolchain profile " + profileName + ": tool directory " + toolDir);
  return kExitDone;
}
