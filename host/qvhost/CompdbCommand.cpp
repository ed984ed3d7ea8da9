// compdb: compile_commands.json for the active configuration. Each source that the configuration
// builds goes through CompileFile while HostRunTool only records, so the entries hold exactly the
// command lines and working folders the plug-in composes; no tool or user command runs and the
// project is not saved.
#include <cstdio>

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

}  // namespace

int RunCompdb(const Arguments& args) {
  int code = OpenProjectRun(args, ProjectAccess::kRead);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  std::string target = args.Has("output") ? AbsolutePath(args.Value("output")) : s.ProjectDirectory() + "compile_commands.json";
  s.recordToolsOnly = true;
  s.quietOutput = true;
  std::string json = "[";
  int entries = 0;
  for (CXmlElement* file : BuiltSources(s.Root(), s.ActiveName())) {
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
