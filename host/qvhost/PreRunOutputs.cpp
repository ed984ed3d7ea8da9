#include "PreRunOutputs.h"

#include <cstdio>
#include <cstring>

namespace {

struct Token {
  size_t begin = 0, end = 0;  // the quoted text, quotes included
  std::string value;
  bool folderMark = false;    // a "\" follows the closing quote
};

bool Tokenize(const std::string& line, size_t* toolEnd, std::vector<Token>* tokens) {
  size_t pos = line.find(" \"");
  if (pos == std::string::npos) return false;
  *toolEnd = pos;
  while (pos < line.size()) {
    if (line[pos] != ' ' || pos + 1 >= line.size() || line[pos + 1] != '"') return false;
    Token t;
    t.begin = pos + 1;
    size_t close = line.find('"', t.begin + 1);
    if (close == std::string::npos) return false;
    t.value = line.substr(t.begin + 1, close - t.begin - 1);
    t.end = close + 1;
    if (t.end < line.size() && line[t.end] == '\\') {
      t.folderMark = true;
      ++t.end;
    }
    tokens->push_back(t);
    pos = t.end;
  }
  return true;
}

std::string WithoutFinalSlash(std::string s) {
  while (!s.empty() && s.back() == '\\') s.pop_back();
  return s;
}

bool IsCompilerListing(const std::string& v) {
  if (v.size() < 3 || v[0] != '-' || v[1] != 'l') return false;
  for (size_t i = 2; i < v.size(); ++i)
    if (!strchr("aAbBcCDNH", v[i])) return false;
  return true;
}

// What one output argument names.
enum class Names { kFile, kFolder, kFileOrFolder };

struct Replacement {
  size_t token;
  std::string prefix;   // kept before the path inside the quotes ("-L")
  std::string path;
  Names names;
  bool object;
};

class Rewriter {
 public:
  explicit Rewriter(const std::string& root) : root_(root) {}
  // The private counterpart of a real folder, made once per folder.
  std::string TemporaryFor(const std::string& realFolder, RedirectedCommand* out) {
    for (const OutputFolder& f : out->folders)
      if (f.real == realFolder) return f.temporary;
    char name[16];
    snprintf(name, sizeof name, "\\o%03u", static_cast<unsigned>(out->folders.size()));
    out->folders.push_back({realFolder, root_ + name});
    return out->folders.back().temporary;
  }

 private:
  std::string root_;
};

}  // namespace

bool RedirectOutputs(const std::string& commandLine, const std::string& temporaryRoot, RedirectedCommand* out) {
  *out = RedirectedCommand();
  size_t toolEnd = 0;
  std::vector<Token> tokens;
  if (!Tokenize(commandLine, &toolEnd, &tokens)) return false;
  std::vector<Replacement> replacements;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& v = tokens[i].value;
    bool next = i + 1 < tokens.size();
    if (v == "-o" || v == "--output") {
      if (!next) return false;
      replacements.push_back({i + 1, "", tokens[i + 1].value, Names::kFile, true});
      ++i;
    } else if (IsCompilerListing(v) || v == "-l") {
      if (!next) return false;
      replacements.push_back({i + 1, "", tokens[i + 1].value, tokens[i + 1].folderMark ? Names::kFolder : Names::kFileOrFolder, false});
      ++i;
    } else if (v.compare(0, 2, "-L") == 0) {
      if (v.size() == 2) return false;  // the current folder
      replacements.push_back({i, "-L", v.substr(2), Names::kFolder, false});
    } else if (v.compare(0, 14, "--dependencies") == 0) {
      return false;
    }
  }
  Rewriter rewriter(temporaryRoot);
  std::vector<std::string> values(tokens.size());
  for (size_t i = 0; i < tokens.size(); ++i) values[i] = tokens[i].value;
  for (const Replacement& r : replacements) {
    std::string path = r.path;
    bool folder = r.names == Names::kFolder || (r.names == Names::kFileOrFolder && !path.empty() && path.back() == '\\');
    if (path.empty() || (path.find(':') == std::string::npos && path.compare(0, 2, "\\\\") != 0)) return false;
    std::string realFolder, name;
    if (folder) {
      realFolder = WithoutFinalSlash(path);
    } else {
      size_t slash = path.rfind('\\');
      if (slash == std::string::npos) return false;
      realFolder = path.substr(0, slash);
      name = path.substr(slash);  // with its "\"
    }
    // A listing named by a folder or a file cannot be told apart without the disk: such a value is
    // taken for a file only when it has an extension.
    if (r.names == Names::kFileOrFolder && !folder && name.find('.') == std::string::npos) return false;
    std::string temporary = rewriter.TemporaryFor(realFolder, out) + name;
    values[r.token] = r.prefix + temporary;
    if (r.object) {
      if (!out->object.empty()) return false;
      out->object = path;
      out->objectTemporary = temporary;
    }
  }
  if (out->object.empty()) return false;
  std::string line = commandLine.substr(0, toolEnd);
  for (size_t i = 0; i < tokens.size(); ++i) {
    line += " \"" + values[i] + "\"";
    if (tokens[i].folderMark) line += '\\';
  }
  out->commandLine = line;
  return true;
}

std::string RestoreRealFolders(const std::string& text, const RedirectedCommand& command) {
  std::string result = text;
  for (const OutputFolder& f : command.folders) {
    std::string replaced;
    size_t from = 0;
    for (size_t at; (at = result.find(f.temporary, from)) != std::string::npos; from = at + f.temporary.size()) {
      replaced.append(result, from, at - from);
      replaced += f.real;
    }
    replaced.append(result, from, std::string::npos);
    result.swap(replaced);
  }
  return result;
}

bool RestoreRealFoldersInFile(std::string* content, const RedirectedCommand& command) {
  std::string restored = RestoreRealFolders(*content, command);
  if (content->find('\0') == std::string::npos) {
    content->swap(restored);
    return true;
  }
  return restored == *content;
}

std::vector<std::string> OpenedFiles(const std::string& output) {
  static const char kToken[] = "$$FILEPATH \"";
  std::vector<std::string> files;
  for (size_t at = output.find(kToken); at != std::string::npos; at = output.find(kToken, at)) {
    at += sizeof kToken - 1;
    std::string path;
    while (at < output.size() && output[at] != '"') {
      if (output[at] == '\\' && at + 1 < output.size() && (output[at + 1] == '"' || output[at + 1] == '\\')) ++at;
      path += output[at++];
    }
    files.push_back(path);
  }
  return files;
}
