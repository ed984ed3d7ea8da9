// The files pass of the .ewp conversion: groups become "Filter", files "File", with exclusions and
// per-file compiler or assembler sections.
#include "import/ProjConvert.h"

#include <string>
#include <vector>

#include "project/Host.h"
#include "project/Language.h"
#include "project/ProjectModel.h"
#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"
#include "win32/AnsiChars.h"

namespace {
const char* const kAttrRelativePath = "RelativePath";
const char* const kAttrIncBuild = "incBuild";
const char* const kProjDirPrefix = "$PROJ_DIR$\\";
const char* const kProjDirSlashPrefix = "$PROJ_DIR$/";
const char* const kUnknownElement = Localized("工程文件中出现未知符号: %s %s", "Unknown symbol in the project file: %s %s");

// An element the .ewp grammar does not allow in a group or file: reported to the trace hook only.
void TraceUnknownElement(const std::string& element, const std::string& owner) {
  std::string text = kUnknownElement;
  text.replace(text.find("%s"), 2, element);
  text.replace(text.find("%s"), 2, owner);
  (void)text;  // the hook takes no arguments and shows nothing
  if (Interface().ReservedEntry) Interface().ReservedEntry();
}

// A .ewp file name as the project tree names the file: drive paths unchanged, "$PROJ_DIR$\" paths
// relative to the project, anything else expanded and kept only where a file exists. Projects saved
// by EWARM 6 and later (newer) may separate with "/": "$PROJ_DIR$/" paths are project-relative too,
// with "\" separators, so that they stay relative (a moved project keeps its files) and name files
// that are not there yet.
std::string ConvertFileName(const std::string& name, bool newer) {
  if (name.find(':') != std::string::npos) return name;
  if (name.compare(0, 11, kProjDirPrefix) == 0) return name.substr(11);
  if (newer && name.compare(0, 11, kProjDirSlashPrefix) == 0) {
    std::string relative = name.substr(11);
    for (char& c : relative)
      if (c == '/') c = '\\';  // ASCII: never the second byte of a double-byte character
    return relative;
  }
  std::string full = FullPath(ExpandPathMacros(name));
  return !full.empty() && FileExists(full) ? full : std::string();
}

std::string LowerExtension(const std::string& path) {
  std::string base, extension;
  SplitFileName(path, &base, &extension);
  return LowerAscii(extension);
}
}  // namespace

bool CProjConvert::ConvertFiles(CXmlReader& reader) {
  CXmlElement* files = Interface().HostAddElement(root_, kTagFiles, nullptr);
  if (!files) return false;
  if (!OpenProject(reader, true)) return false;
  while (reader.NextChild()) {
    std::string name = reader.ChildName();
    bool ok = true;
    if (name == "group") ok = ConvertGroup(reader, files);
    else if (name == "file") ok = ConvertFile(reader, files);
    if (!ok) {
      RefuseAtCursor(reader, "the import stopped at this element");
      return false;
    }
  }
  return true;
}

bool CProjConvert::ConvertExclusions(CXmlReader& reader, CXmlElement* owner, const char* tag) {
  reader.EnterChild();
  while (reader.NextChild("configuration")) {
    std::string configuration = reader.ChildText();
    CXmlElement* exclusion = Interface().HostAddElement(owner, tag, configuration.c_str());
    if (exclusion) CommitAttribute(exclusion, kAttrIncBuild, "");
  }
  reader.LeaveElement();
  return true;
}

// The groups open around the reader's position are a stack of their Filters (and names, for the
// trace text); the reader's cursor keeps the position in the file, so nesting costs no call depth.
bool CProjConvert::ConvertGroup(CXmlReader& reader, CXmlElement* parent) {
  struct OpenGroup {
    CXmlElement* filter;
    std::string name;
  };
  std::vector<OpenGroup> open;
  // Enters the selected <group> and creates its Filter under the given parent.
  auto enter = [&](CXmlElement* under) {
    reader.EnterChild();
    if (!reader.NextChild("name")) return false;
    std::string name = reader.ChildText();
    CXmlElement* group = Interface().HostAddElement(under, kTagFilter, name.c_str());
    if (!group) return false;
    open.push_back(OpenGroup{group, name});
    return true;
  };
  if (!enter(parent)) return false;
  while (!open.empty()) {
    if (!reader.NextChild()) {
      reader.LeaveElement();
      open.pop_back();
      continue;
    }
    CXmlElement* group = open.back().filter;
    std::string child = reader.ChildName();
    bool ok;
    if (child == "group") ok = enter(group);
    else if (child == "file") ok = ConvertFile(reader, group);
    else if (child == "excluded") ok = ConvertExclusions(reader, group, kTagFilterConfig);
    else if (child == "configuration") ok = ConvertGroupConfiguration(reader, group);
    else {
      TraceUnknownElement(child, open.back().name);
      ok = false;
    }
    if (!ok) return false;
  }
  return true;
}

bool CProjConvert::ConvertGroupConfiguration(CXmlReader& reader, CXmlElement* group) {
  reader.EnterChild();
  if (!reader.NextChild("name")) {
    reader.LeaveElement();
    return false;
  }
  std::string configuration = reader.ChildText();
  for (;;) {
    const CXmlReader::Cursor before = reader.SaveCursor();
    if (!reader.NextChild("settings")) break;
    reader.EnterChild();
    const std::string block = reader.NextChild("name") ? reader.ChildText() : std::string();
    reader.LeaveElement();
    const CXmlReader::Cursor selected = reader.SaveCursor();
    // As for a file's blocks, a converter's result is not looked at: what it assigned is written.
    reader.RestoreCursor(before);
    if (block == "ICCARM") {
      ReadCompiler(reader);
      CXmlElement* section = Interface().HostAddElement(group, kSecCParam, configuration.c_str());
      if (section) CommitSection(section, records_.cparam);
    } else if (block == "AARM") {
      ReadAssembler(reader);
      CXmlElement* section = Interface().HostAddElement(group, kSecAsmParam, configuration.c_str());
      if (section) CommitSection(section, records_.asmParam);
    }
    reader.RestoreCursor(selected);
  }
  notes_.clear();  // the notes are those of the configurations
  reader.LeaveElement();
  return true;
}

bool CProjConvert::ConvertFileConfiguration(CXmlReader& reader, CXmlElement* file, const std::string& path) {
  reader.EnterChild();
  if (!reader.NextChild("name")) {
    reader.LeaveElement();
    return false;
  }
  std::string configuration = reader.ChildText();
  std::string extension = LowerExtension(path);
  // A converter that stops early may leave the reader anywhere inside the block: come back to the
  // configuration element before leaving it.
  CXmlReader::Cursor at = reader.SaveCursor();
  if (extension == "c" || extension == "cpp") {
    ReadCompiler(reader);
    reader.RestoreCursor(at);
    CXmlElement* section = Interface().HostAddElement(file, kSecCParam, configuration.c_str());
    if (section) CommitSection(section, records_.cparam);
  } else if (extension == "asm" || extension == "s") {
    ReadAssembler(reader);
    reader.RestoreCursor(at);
    CXmlElement* section = Interface().HostAddElement(file, kSecAsmParam, configuration.c_str());
    if (section) CommitSection(section, records_.asmParam);
  }
  notes_.clear();  // the notes are those of the configurations
  reader.LeaveElement();
  return true;
}

bool CProjConvert::ConvertFile(CXmlReader& reader, CXmlElement* parent) {
  reader.EnterChild();
  if (!reader.NextChild("name")) return false;
  std::string path = ConvertFileName(reader.ChildText(), savedMajor_ >= kFirstNewerMajor);
  CXmlElement* file = Interface().HostAddElement(parent, kTagFile, path.c_str());
  if (!file) return false;
  CommitAttribute(file, kAttrRelativePath, ProjectRelativePath(path).c_str());
  Model().FileAdded(file);
  while (reader.NextChild()) {
    std::string child = reader.ChildName();
    bool ok;
    if (child == "configuration") ok = ConvertFileConfiguration(reader, file, path);
    else if (child == "excluded") ok = ConvertExclusions(reader, file, kTagFileConfig);
    else {
      TraceUnknownElement(child, path);
      ok = false;
    }
    if (!ok) return false;
  }
  reader.LeaveElement();
  return true;
}
