#include "BuildState.h"

#include <windows.h>

#include <cstdlib>
#include <set>

#include "Console.h"
#include "FileIO.h"
#include "ProjectTree.h"

const char* const kBuildStateFileName = "qvhost-build.state";

namespace {

const char* const kHeaderLine = "qvhost build state 1";
const char* const kFlagC = "cModify";
const char* const kFlagAs = "asModify";

std::string AttributeOf(const CXmlElement* e, const char* name) {
  const char* v = e ? e->Attribute(name) : nullptr;
  return v ? v : "";
}

// The object folder as the plug-in composes it from the configuration's "OutList".
std::string ObjectFolder(const std::string& projectDirectory, const CXmlElement* configuration) {
  std::string list = AttributeOf(configuration->FirstChild("IAR_Output"), "OutList");
  if (list.find(':') != std::string::npos) return list;
  return projectDirectory + "\\" + list;
}

// The last-write time of a file in 100-nanosecond units; 0 when there is none.
uint64_t LastWrite(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  return (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// Parses the state file: false when it is not one (its entries are then unknown, not adopted).
bool ParseState(const std::string& text, std::map<std::string, uint64_t>* entries) {
  size_t pos = 0;
  bool header = true;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (header) {
      if (line != kHeaderLine) return false;
      header = false;
      continue;
    }
    size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 >= line.size()) continue;
    char* stop = nullptr;
    unsigned long long time = strtoull(line.c_str(), &stop, 10);
    if (stop != line.c_str() + blank) continue;
    (*entries)[line.substr(blank + 1)] = time;
  }
  return !header;
}

// Creates folder and the folders above it that are missing.
void CreateFolders(const std::string& folder) {
  if (folder.empty() || DirectoryExists(folder)) return;
  std::string parent = FolderOf(folder.back() == '\\' ? folder.substr(0, folder.size() - 1) : folder);
  if (!parent.empty() && parent != folder) CreateFolders(parent.substr(0, parent.size() - 1));
  CreateDirectoryA(folder.c_str(), nullptr);
}

}  // namespace

CBuildState::CBuildState(HostSession& session, bool flagUncovered) {
  CXmlElement* configuration = FindConfiguration(session.Root(), session.ActiveName());
  if (!configuration) return;
  const std::string folder = ObjectFolder(session.ProjectDirectory(), configuration);
  path_ = AbsolutePath(folder + "\\" + kBuildStateFileName);
  if (path_.empty()) return;
  active_ = true;

  std::string text, error;
  bool trusted = true;  // no state file yet: the objects there are taken as they are
  if (FileExists(path_)) trusted = ReadWholeFile(path_, &text, &error) && ParseState(text, &onDisk_);
  if (!trusted) onDisk_.clear();

  std::set<std::string> inTree;
  for (CXmlElement* f : AllFiles(session.Root())) inTree.insert(AttributeOf(f, "RelativePath"));
  for (const auto& entry : onDisk_)
    if (inTree.count(entry.first)) pending_.insert(entry);

  for (CXmlElement* file : BuiltSources(session.Root(), session.ActiveName())) {
    int type = FileTypeOf(file);
    if (type != 1 && type != 3) continue;  // assembler sources have no header records
    Source s = {file, AttributeOf(file, "RelativePath"),
                AbsolutePath(folder + "\\" + AttributeOf(file, "Output")), 0};
    s.before = LastWrite(s.object);
    auto known = pending_.find(s.relativePath);
    const bool covered = known != pending_.end() ? known->second == s.before : trusted;
    if (known == pending_.end()) pending_[s.relativePath] = trusted ? s.before : 0;
    if (s.before == 0) {
      pending_[s.relativePath] = 0;  // no object: nothing to cover, the plug-in compiles the file
    } else if (!covered && flagUncovered && AttributeOf(file, kFlagC) != "1") {
      // Written by a run whose records were not saved: the plug-in compiles the file for this flag.
      FlagMark mark = {file, file->Attribute(kFlagC) != nullptr, file->Attribute(kFlagAs) != nullptr,
                       AttributeOf(file, kFlagC), AttributeOf(file, kFlagAs)};
      marks_.push_back(mark);
      file->SetAttribute(kFlagC, "1");
    }
    sources_.push_back(s);
  }
  commit_ = pending_;
}

bool CBuildState::Write(const std::map<std::string, uint64_t>& entries) {
  std::string text = std::string(kHeaderLine) + "\r\n";
  for (const auto& entry : entries) text += std::to_string(entry.second) + " " + entry.first + "\r\n";
  std::string error;
  CreateFolders(FolderOf(path_));
  if (ReplaceFileAtomically(path_, text, &error)) {
    onDisk_ = entries;
    return true;
  }
  PrintReason("warning: cannot write " + path_ + " (" + error +
              "); a build that ends before saving the project may leave objects taken for up to date");
  return false;
}

void CBuildState::BeforeFirstTool() {
  if (!active_ || pendingWritten_) return;
  pendingWritten_ = true;
  if (pending_ != onDisk_ || !FileExists(path_)) Write(pending_);
}

void CBuildState::EntryPointReturned(bool stopped) {
  for (const FlagMark& m : marks_) {
    CXmlElement restored("copy");
    for (XmlAttribute* a = m.file->FirstAttribute(); a; a = m.file->NextAttribute(a)) {
      std::string name = a->name.CStr();
      if (name == kFlagC || name == kFlagAs) {
        bool had = name == kFlagC ? m.hadC : m.hadAs;
        if (had) restored.SetAttribute(name.c_str(), (name == kFlagC ? m.c : m.as).c_str());
      } else {
        restored.SetAttribute(name.c_str(), a->value.CStr());
      }
    }
    m.file->AssignAttributes(&restored);
  }
  marks_.clear();
  if (!active_) return;
  commit_ = pending_;
  if (stopped) return;  // a stopped compile may have left its object without its records
  for (const Source& s : sources_) {
    uint64_t now = LastWrite(s.object);
    if (now != s.before) commit_[s.relativePath] = now;
  }
}

void CBuildState::CommitAfterSave() {
  if (!active_ || !pendingWritten_) return;  // no tool ran: no object changed
  if (commit_ != onDisk_) Write(commit_);
}
