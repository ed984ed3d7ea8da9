// compdb: compile_commands.json for the active configuration. Each source that the configuration
// builds goes through CompileFile while HostRunTool only records, so the entries hold exactly the
// command lines and working folders the plug-in composes; no tool or user command runs and the
// project is not saved.
#include <cstdio>

#include "ClangdCommands.h"
#include "Commands.h"
#include "Console.h"
#include "FileIO.h"
#include "ProjectRun.h"
#include "ProjectTree.h"
#include "TextCodec.h"

namespace {

std::string JsonString(const std::string& ansi) {
  std::string utf8 = AnsiToUtf8(ansi);
  std::string out = "\"";
  for (char ch : utf8) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char esc[8];
      snprintf(esc, sizeof esc, "\\u%04x", c);
      out += esc;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

// One entry for clang: Linux paths, clang's arguments.
std::string ClangdEntry(const std::string& directory, const RecordedTool& tool, const std::string& source) {
  std::vector<std::string> iar = SplitToolCommandLine(tool.commandLine);
  iar.erase(iar.begin());
  std::string args;
  for (const std::string& a : ClangArguments(iar, UnixPathOf)) args += (args.empty() ? "" : ", ") + JsonString(a);
  return "  {\"directory\": " + JsonString(directory) + ",\n   \"arguments\": [" + args + "],\n   \"file\": " +
         JsonString(source) + "}";
}

}  // namespace

int RunCompdb(const Arguments& args) {
  int code = OpenProjectRun(args, ProjectAccess::kRead);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  std::string target = args.Has("output") ? AbsolutePath(args.Value("output")) : s.ProjectDirectory() + "compile_commands.json";
  const bool clangd = args.Has("clangd");
  const std::string unixDirectory = clangd ? UnixPathOf(s.ProjectDirectory()) : "";
  if (clangd && unixDirectory.empty())
    return AbandonProjectRun(Refuse(kExitFailed, "--clangd maps the paths to Linux through Wine, which runs no qvhost here"));
  s.recordToolsOnly = true;
  s.quietOutput = true;
  std::string json = "[";
  int entries = 0;
  for (CXmlElement* file : BuiltSources(s.Root(), s.ActiveName())) {
    if (clangd && FileTypeOf(file) == 2) continue;  // the IAR assembler's syntax is not clang's
    s.recordedTools.clear();
    s.capturedOutput.clear();
    if (!s.plugin->CompileFile(file)) {
      s.quietOutput = false;
      PrintOut(s.capturedOutput);
      return AbandonProjectRun(Refuse(kExitRefused, std::string("the plug-in refused to compile ") + file->Attribute("RelativePath")));
    }
    for (const RecordedTool& t : s.recordedTools) {
      if (!t.wantsOutput) continue;  // a user command, not the compile
      json += entries++ ? ",\n" : "\n";
      if (clangd) {
        json += ClangdEntry(unixDirectory, t, UnixPathOf(SourcePath(s.ProjectDirectory(), file)));
        continue;
      }
      json += "  {\"directory\": " + JsonString(t.folder.empty() ? s.ProjectDirectory() : t.folder) +
              ",\n   \"command\": " + JsonString(t.commandLine) +
              ",\n   \"file\": " + JsonString(SourcePath(s.ProjectDirectory(), file)) + "}";
    }
  }
  json += entries ? "\n]\n" : "]\n";
  s.quietOutput = false;
  std::string error;
  if (!ReplaceFileAtomically(target, json, &error)) return AbandonProjectRun(Refuse(kExitFailed, error));
  PrintLine("wrote " + target + " (" + std::to_string(entries) + " entries, configuration " + s.ActiveName() + ")");
  return AbandonProjectRun(kExitDone);
}
