#include "cmdline/Arguments.h"

#include <unordered_set>

#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"
#include "win32/AnsiChars.h"

const char* SectionValue(const CXmlElement* section, const char* attribute) {
  if (!section) return "";
  const char* value = section->Attribute(attribute);
  return value ? value : "";
}

void AddQuotedArg(std::string& args, const std::string& value) {
  if (value.empty()) return;
  args += " \"";
  args += value;
  args += '"';
}

void AddOptionPair(std::string& args, const std::string& value, const char* option) {
  if (value.empty()) return;
  AddQuotedArg(args, option);
  AddQuotedArg(args, value);
}

void AddSectionOption(std::string& args, const CXmlElement* section, const char* attribute,
                      const char* option) {
  AddOptionPair(args, SectionValue(section, attribute), option);
}

void AddDirectoryArg(std::string& args, const char* prefix, const std::string& directory) {
  if (directory.empty()) return;
  std::string value = prefix;
  value.append(directory, 0, EndsWithAnsiChar(directory, '\\') ? directory.size() - 1 : directory.size());
  if (value.empty()) return;
  AddQuotedArg(args, value);
  args += '\\';
}

void AddIncludeDirs(std::string& args, const std::string& list) {
  for (const std::string& piece : SplitList(list, ";")) {
    std::string path = IsAbsolutePath(piece) ? piece : ResolveExistingPath(piece);
    AddDirectoryArg(args, "-I", path);
  }
}

void AddDefines(std::string& args, const std::string& list) {
  std::unordered_set<std::string> emitted;
  for (const std::string& piece : SplitList(list, " "))
    if (emitted.insert(piece).second) AddQuotedArg(args, "-D" + piece);
}

void AddExtraArgs(std::string& args, const std::string& text) {
  for (const std::string& piece : SplitList(text, " ")) AddQuotedArg(args, piece);
}

void AddOptionList(std::string& args, const std::string& list, const char* separator,
                   const char* option) {
  for (const std::string& piece : SplitList(list, separator)) {
    if (option && *option)
      AddOptionPair(args, piece, option);
    else
      AddQuotedArg(args, piece);
  }
}
