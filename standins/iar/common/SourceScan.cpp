#include "SourceScan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

#include "Files.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

struct KindName {
  const char* name;
  Severity severity;
};
const KindName kMessageKinds[] = {
    {"remark", Severity::Remark},
    {"warning", Severity::Warning},
    {"error", Severity::Error},
    {"fatal", Severity::Fatal},
};

// The word at p (up to a blank or the end), p moved past it and the blanks after it.
std::string Word(const char*& p) {
  const char* start = p;
  while (*p && !IsBlank(*p)) ++p;
  std::string w(start, p);
  while (IsBlank(*p)) ++p;
  return w;
}

class CScanner {
 public:
  CScanner(const std::vector<std::string>& dirs, bool assembler, ScanResult& result)
      : dirs_(dirs), assembler_(assembler), result_(result) {}

  // Reads one file; false when scanning has to end (fatal directive, include not found, or a
  // file that exists but cannot be read, e.g. held open by another program without sharing).
  bool ScanFile(const std::string& path, std::string& data) {
    const std::string folder = FolderOf(path);
    size_t pos = 0;
    int lineNumber = 0;
    std::string line;
    while (pos < data.size()) {
      size_t end = data.find('\n', pos);
      if (end == std::string::npos) end = data.size();
      line.assign(data, pos, end - pos);
      pos = end + 1;
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!ScanLine(path, folder, line, lineNumber)) return false;
    }
    return true;
  }

  // The source itself counts as read, so that it never becomes a header of its own.
  void MarkRead(const std::string& path) { seen_.insert(PathKey(path)); }

  std::string sourceFolder;

 private:
  bool ScanLine(const std::string& path, const std::string& folder, const std::string& line, int number) {
    std::string name;
    int column = 0;
    if (IncludeName(line, name, column)) {
      std::string found = Find(name, folder);
      if (found.empty()) {
        result_.events.push_back(CannotOpen(path, number, column, name));
        return false;
      }
      if (seen_.insert(PathKey(found)).second) {
        std::string data;
        if (!ReadWholeFile(found, data)) {
          result_.events.push_back(CannotOpen(path, number, column, name));
          return false;
        }
        ScanEvent e;
        e.kind = ScanEvent::FileOpened;
        e.file = found;
        result_.events.push_back(e);
        result_.includes.push_back(found);
        if (!ScanFile(found, data)) return false;
      }
    }
    return Directive(path, line, number);
  }

  // The fatal error of an include that cannot be opened, at the include's line.
  static ScanEvent CannotOpen(const std::string& path, int line, int column, const std::string& name) {
    ScanEvent e;
    e.file = path;
    e.line = line;
    e.column = column;
    e.severity = Severity::Fatal;
    e.tag = "Pe1696";
    e.text = "cannot open source file \"" + name + "\"";
    return e;
  }

  // "#include "x"" or "#include <x>", blanks allowed around "#".
  static bool IncludeName(const std::string& line, std::string& name, int& column) {
    const char* p = line.c_str();
    while (IsBlank(*p)) ++p;
    if (*p != '#') return false;
    column = static_cast<int>(p - line.c_str()) + 1;
    ++p;
    while (IsBlank(*p)) ++p;
    if (strncmp(p, "include", 7) != 0) return false;
    p += 7;
    while (IsBlank(*p)) ++p;
    char close = *p == '"' ? '"' : *p == '<' ? '>' : 0;
    if (!close) return false;
    const char* start = ++p;
    while (*p && *p != close) ++p;
    if (*p != close || p == start) return false;
    name.assign(start, p);
    return true;
  }

  std::string Find(const std::string& name, const std::string& folder) const {
    if (IsAbsolute(name)) return FileExists(name) ? FullPath(name) : std::string();
    std::string candidate = JoinPath(folder, name);
    if (FileExists(candidate)) return FullPath(candidate);
    if (folder != sourceFolder) {
      candidate = JoinPath(sourceFolder, name);
      if (FileExists(candidate)) return FullPath(candidate);
    }
    for (const std::string& dir : dirs_) {
      candidate = JoinPath(dir, name);
      if (FileExists(candidate)) return FullPath(candidate);
    }
    return std::string();
  }

  // A "sim:" comment on the line; false when it is fatal.
  bool Directive(const std::string& path, const std::string& line, int number) {
    size_t mark = line.find("//");
    if (assembler_) mark = std::min(mark, line.find(';'));
    if (mark == std::string::npos) return true;
    const char* p = line.c_str() + mark + (line[mark] == ';' ? 1 : 2);
    while (IsBlank(*p)) ++p;
    if (strncmp(p, "sim:", 4) != 0) return true;
    p += 4;
    while (IsBlank(*p)) ++p;
    const std::string kind = Word(p);

    ScanEvent e;
    e.file = path;
    e.line = number;
    e.column = static_cast<int>(mark) + 1;
    if (kind == "sleep" || kind == "stall") {
      e.kind = ScanEvent::Sleep;
      e.flush = kind == "sleep";
      e.milliseconds = static_cast<unsigned>(strtoul(p, nullptr, 10));
      result_.events.push_back(e);
      return true;
    }
    const std::string tag = Word(p);
    std::string text = p;
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    if (kind == "link-warning" || kind == "link-error") {
      LinkDirective d;
      d.error = kind == "link-error";
      d.tag = tag;
      d.text = text;
      result_.link.push_back(d);
      return true;
    }
    for (const KindName& k : kMessageKinds) {
      if (kind != k.name) continue;
      e.severity = k.severity;
      e.tag = tag;
      e.text = text;
      result_.events.push_back(e);
      return k.severity != Severity::Fatal;
    }
    return true;  // not a kind we know: an ordinary comment
  }

  const std::vector<std::string>& dirs_;
  bool assembler_;
  ScanResult& result_;
  std::unordered_set<std::string> seen_;
};

}  // namespace

ScanResult ScanSource(const std::string& source, const std::vector<std::string>& includeDirs, bool assembler) {
  ScanResult result;
  result.source = FullPath(source);
  std::string data;
  result.sourceFound = FileExists(result.source) && ReadWholeFile(result.source, data);
  if (!result.sourceFound) return result;
  CScanner scanner(includeDirs, assembler, result);
  scanner.sourceFolder = FolderOf(result.source);
  scanner.MarkRead(result.source);
  scanner.ScanFile(result.source, data);
  return result;
}
