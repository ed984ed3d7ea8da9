#include "engine/ToolOutput.h"

#include "engine/BuildTexts.h"
#include "engine/ToolRecords.h"

// Message types as the tools number them.
enum {
  kTypeFileRecord = -1,  // no "$$TYPE": a file the compiler opened
  kTypeInformation = 2,
  kTypeRemark = 3,
  kTypeWarning = 10,
  kTypeAsmError = 14,    // the assembler's error; the compiler's parser reads it as a warning
};

static std::string PositionPrefix(const std::string& path, const std::string& position) {
  return path + "(" + position + "): ";
}

int ParseToolOutput(std::string_view output, int mode, int& warnings, const std::string& source,
                    ToolOutputEnv& env) {
  if (output.size() < kMinToolOutput) {
    // A tool ended because the build was stopped leaves little or nothing: no sign of a broken toolchain.
    if (!env.StopRequested()) env.Write(kLineBadToolOutput, 1);
    return 0;
  }
  const bool linker = mode == 1;
  int errors = 0;
  HeaderSet headers;
  RecordChunks chunks(output, kToolBannerLength);
  std::string_view chunk;
  while (chunks.Next(&chunk)) {
    int type = RecordType(chunk);
    if (type == kTypeInformation) continue;
    if (type == kTypeFileRecord) {
      std::string path = FieldValue(chunk, kTokenFilePath);
      if (path.find(".h") != std::string::npos)
        headers.insert(env.ProjectRelativePath(env.FullPath(path)));
      continue;
    }
    if (type == kTypeRemark) {
      env.Write(kLineNote + RecordText(chunk), 1);
      continue;
    }
    std::string line;
    if (HasField(chunk, kTokenMsgPos))
      line = PositionPrefix(env.FullPath(FieldValue(chunk, kTokenFilePath)), FieldValue(chunk, kTokenMsgPos));
    if (type == kTypeWarning || type == kTypeAsmError) {
      line += linker ? kWordLinkWarning : kWordWarning;
      ++warnings;
    } else {
      line += linker ? kWordLinkError : kWordError;
      ++errors;
    }
    line += "[" + RecordTag(chunk) + "]: " + RecordText(chunk);
    if (env.StopRequested()) return errors;  // the recorded headers stay as they were
    env.Write(line, 1);
  }
  if (!linker) env.ReplaceHeaders(source, std::move(headers));
  return errors;
}

void ParseAssemblerOutput(std::string_view output, int& warnings, int& errors,
                          const std::string& source, ToolOutputEnv& env) {
  warnings = 0;
  errors = 0;
  const std::string path = env.AbsoluteSourcePath(source);
  RecordChunks chunks(output, 0);
  std::string_view chunk;
  while (chunks.Next(&chunk)) {
    int type = RecordType(chunk);
    if (type == kTypeInformation || type == kTypeFileRecord) continue;
    if (type == kTypeWarning)
      ++warnings;
    else
      ++errors;
    std::string line;
    if (HasField(chunk, kTokenComPos)) line = PositionPrefix(path, FieldValue(chunk, kTokenComPos));
    line += RecordText(chunk);
    if (env.StopRequested()) return;
    env.Write(line, 1);
  }
}
