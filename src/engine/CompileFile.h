// Compiling or assembling one file: the host's CompileFile request, and the per-file step that the
// project build shares.
#pragma once
#include <cstddef>
#include <string>

#include "project/XmlElement.h"

// CompileFile's tool buffer; the project build uses its own (kBuildBufferSize).
const size_t kCompileBufferSize = 81960;

// The object directory of a configuration: its IAR_Output "OutList" when that contains ":", else
// project directory + "\" + "OutList" (an empty "OutList" without an IAR_Output section).
std::string ObjectDirectory(const CXmlElement* configuration);

// The source path handed to the tool: "RelativePath" when it contains ":", else project directory
// + "\" + "RelativePath".
std::string ToolSourcePath(const CXmlElement* file);

// The object of a file: objectDirectory + "\" + "Output".
std::string ObjectPath(const CXmlElement* file, const std::string& objectDirectory);

// The full paths of a source and of its object, as the build dates and records them.
struct SourcePaths {
  std::string source;  // FullPath(JoinProjectPath(project directory, "RelativePath"))
  std::string object;  // FullPath(ObjectPath(file, objectDirectory))
};

// True when the full paths of the file's source and of its object (in objectDirectory) fit the
// 259 characters that dates and dependency keys are read with; *paths holds them then. Otherwise
// writes the error line kLinePathTooLong (flag 1) for it and returns false: the caller counts one
// error and skips it.
bool SourcePathsFit(const CXmlElement* file, const std::string& objectDirectory, SourcePaths* paths);

// Writes "Compiling " or "Assembling " with the file name, runs the "BfC" commands, composes the
// compiler (any section name but IAR_AsmParam) or assembler command line, with objectDirectory (the
// active configuration's ObjectDirectory) for the object, and has the host run it in the project
// directory with the buffer. True exactly when the host reports that the tool ran.
// False without a tool run when there is no active configuration (nothing written) or no effective
// section.
bool CompileOneFile(const char* sectionName, const CXmlElement* file, const std::string& objectDirectory,
                    char* buffer, size_t size);

// The host's request for one file: 0 when refused (null element, no configuration, no toolchain,
// not a source; the last three with a message box; a configuration name that is not a valid
// configuration name, with an output line), 1 when a compile was attempted. Ends with the
// result line, and "Stop by user ." when a stop was requested meanwhile.
int CompileFile(CXmlElement* file);
