// Building the active configuration: the before-build commands, compiling every source that is out
// of date (or all of them), linking or archiving, converting, the after-build commands and the
// summary line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/CompileFile.h"
#include "project/XmlElement.h"

// The project build's tool buffer, reused for every run and cleared after each compile.
const size_t kBuildBufferSize = 81920;

extern const char* const kFlagCModify;   // "cModify": C/C++ settings changed
extern const char* const kFlagAsModify;  // "asModify": assembler settings changed

// Last-write times of the headers one build looks at, each read once per build (a header shared by
// many sources is not looked up again for each of them). Keyed by the header as recorded.
class CHeaderTimes {
 public:
  // False when no file exists at JoinProjectPath(projectDirectory, header).
  bool LastWrite(const std::string& projectDirectory, const std::string& header, uint64_t* time);

 private:
  struct Entry {
    bool exists;
    uint64_t time;
  };
  std::unordered_map<std::string, Entry> known_;
};

// The date test of a source at paths (SourcePathsFit): true when its object is missing or when the
// source or one of its recorded headers is newer than the object (equal times are up to date). A
// missing source counts as up to date. times may be null (no reuse across calls).
bool NeedsRebuild(const SourcePaths& paths, CHeaderTimes* times = nullptr);

// The element itself or its nearest ancestor whose integer attribute name is 1; null when none.
CXmlElement* FindFlaggedElement(CXmlElement* element, const char* name);

// The host's build request: 1 when the build ended with "Done", 0 otherwise. A configuration whose
// name is not a valid configuration name is refused after the start line (ConfigurationGuard.h); a
// build whose sources share an object fails before it compiles (ObjectClashes.h).
int BuildProject(int rebuild);
