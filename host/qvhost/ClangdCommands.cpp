#include "ClangdCommands.h"

#include <windows.h>

#include <cstring>

#include "CoreNames.h"
#include "TextCodec.h"

namespace {

enum class Action {
  kDrop,           // no counterpart in clang; its value, if it takes one, goes too
  kCpu,            // --cpu CORE: -mcpu
  kEndian,         // --endian little|big
  kCpuMode,        // --cpu_mode arm|thumb
  kPreinclude,     // --preinclude FILE: -include
  kSystemInclude,  // -I DIR (separate value): the toolkit's own headers
  kSignedChar,     // --char_is_signed
  kCpp,            // --ec++, --eec++: compiled as C++ whatever the extension
};

struct OptionRule {
  const char* option;
  bool takesValue;
  Action action;
};

const OptionRule kRules[] = {
    {"--cpu", true, Action::kCpu},
    {"--endian", true, Action::kEndian},
    {"--cpu_mode", true, Action::kCpuMode},
    {"--preinclude", true, Action::kPreinclude},
    {"-I", true, Action::kSystemInclude},
    {"--char_is_signed", false, Action::kSignedChar},
    {"--ec++", false, Action::kCpp},
    {"--eec++", false, Action::kCpp},
    {"-o", true, Action::kDrop},
    {"--output", true, Action::kDrop},
    {"--dlib_config", true, Action::kDrop},
    {"--fpu", true, Action::kDrop},
    {"--dependencies", true, Action::kDrop},
    {"--diag_suppress", true, Action::kDrop},
    {"--diag_remark", true, Action::kDrop},
    {"--diag_warning", true, Action::kDrop},
    {"--diag_error", true, Action::kDrop},
    {"--section", true, Action::kDrop},
    {"--error_limit", true, Action::kDrop},
    {"--system_include_dir", true, Action::kDrop},
    {"--diagnostics_tables", true, Action::kDrop},
    {"--object_attribute", true, Action::kDrop},
};

const OptionRule* FindRule(const std::string& arg) {
  for (const OptionRule& r : kRules)
    if (arg == r.option) return &r;
  return nullptr;
}

bool StartsWith(const std::string& s, const char* prefix) { return s.compare(0, strlen(prefix), prefix) == 0; }

// A listing option: "-l" and letters, followed by the listing directory.
bool IsListingOption(const std::string& arg) { return arg.size() > 2 && StartsWith(arg, "-l") && arg[2] != '-'; }

}  // namespace

std::vector<std::string> SplitToolCommandLine(const std::string& commandLine) {
  std::vector<std::string> args;
  size_t i = 0, n = commandLine.size();
  // The tool path ends where the first quoted argument begins.
  size_t firstQuote = commandLine.find(" \"");
  std::string tool = commandLine.substr(0, firstQuote == std::string::npos ? n : firstQuote);
  args.push_back(tool);
  i = tool.size();
  while (i < n) {
    while (i < n && commandLine[i] == ' ') ++i;
    if (i >= n) break;
    std::string arg;
    if (commandLine[i] == '"') {
      size_t end = commandLine.find('"', i + 1);
      if (end == std::string::npos) end = n;
      arg = commandLine.substr(i + 1, end - i - 1);
      i = end + 1;
      if (i < n && commandLine[i] == '\\') {
        arg += '\\';
        ++i;
      }
    } else {
      size_t end = commandLine.find(' ', i);
      if (end == std::string::npos) end = n;
      arg = commandLine.substr(i, end - i);
      i = end;
    }
    args.push_back(arg);
  }
  return args;
}

std::vector<std::string> ClangArguments(const std::vector<std::string>& iar,
                                        const std::function<std::string(const std::string&)>& unixPath) {
  std::vector<std::string> out = {"clang", "--target=arm-none-eabi"};
  std::vector<std::string> sources;
  bool cpp = false;
  for (size_t i = 0; i < iar.size(); ++i) {
    const std::string& arg = iar[i];
    const std::string value = i + 1 < iar.size() ? iar[i + 1] : "";
    if (const OptionRule* rule = FindRule(arg)) {
      if (rule->takesValue) ++i;
      switch (rule->action) {
        case Action::kCpu:
          if (const CoreName* core = FindCore(value)) out.push_back(std::string("-mcpu=") + core->clang);
          break;
        case Action::kEndian:
          if (value == "big") out.push_back("-mbig-endian");
          if (value == "little") out.push_back("-mlittle-endian");
          break;
        case Action::kCpuMode:
          if (value == "thumb") out.push_back("-mthumb");
          if (value == "arm") out.push_back("-marm");
          break;
        case Action::kPreinclude:
          out.push_back("-include");
          out.push_back(unixPath(value));
          break;
        case Action::kSystemInclude:
          out.push_back("-isystem");
          out.push_back(unixPath(value));
          break;
        case Action::kSignedChar:
          out.push_back("-fsigned-char");
          break;
        case Action::kCpp:
          cpp = true;
          break;
        case Action::kDrop:
          break;
      }
    } else if (IsListingOption(arg)) {
      ++i;  // and its directory
    } else if (StartsWith(arg, "-I") && arg.size() > 2) {
      out.push_back("-I" + unixPath(arg.substr(2)));
    } else if ((StartsWith(arg, "-D") || StartsWith(arg, "-U")) && arg.size() > 2) {
      out.push_back(arg);
    } else if (!arg.empty() && arg[0] != '-') {
      sources.push_back(unixPath(arg));
    }
    // Any other option is the IAR compiler's own and has no counterpart.
  }
  if (cpp) out.push_back("-xc++");
  out.push_back("-c");
  for (const std::string& s : sources) out.push_back(s);
  return out;
}

std::string UnixPathOf(const std::string& ansiPath) {
  using ToUnix = char*(WINAPI*)(LPCWSTR);
  static ToUnix toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return "";
  // Repeated backslashes (a folder ending in one joined with "\") name the same path.
  std::string path;
  for (size_t i = 0; i < ansiPath.size(); ++i)
    if (!(ansiPath[i] == '\\' && i > 1 && ansiPath[i - 1] == '\\')) path += ansiPath[i];
  int n = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  if (n <= 0) return "";
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, &wide[0], n);
  char* unix = toUnix(wide.c_str());
  if (!unix) return "";
  std::string result;
  bool whole = Utf8ToAnsi(unix, &result);  // the Linux side names files in UTF-8
  HeapFree(GetProcessHeap(), 0, unix);
  if (!whole) return "";
  // A directory argument keeps no trailing slash (the tool's own trailing backslash).
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
}
