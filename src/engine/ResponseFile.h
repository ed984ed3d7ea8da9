// Link and archive command lines past the system's length limit go through a response file: the
// tools read "-f file" as if the file's text stood on the command line (line breaks count as
// blanks, quoting as on the command line).
#pragma once
#include <cstddef>
#include <string>

#include "project/XmlElement.h"

// The longest command line (tool path and argument text) handed to the host as it is. The system
// refuses more than 32,767 characters; the margin leaves room for what a host may add.
constexpr size_t kLongestCommandLine = 32000;

// The response file of a configuration's link or archive: the list directory, "\", the name part
// of the output name (OutputNames.h) and ".xcl", as a full path (as it is when that would exceed
// 259 characters). It stays after the run, like the map file, and the clean removes it.
std::string ResponseFilePath(const CXmlElement* outputSection);

// The command line to run the tool with. At most kLongestCommandLine characters: toolPath +
// arguments, exactly as composed, and a response file an earlier run left at responseFile is
// deleted (the file only ever describes the run that used it). Longer: arguments (which start with
// a blank) are written, byte for byte and completely, to responseFile, creating its folder when
// missing, and the result is toolPath + " -f \"" + responseFile + "\"". When the file cannot be
// written the long line is returned; the host cannot start it and the run counts as failed.
std::string FitCommandLine(const std::string& toolPath, const std::string& arguments,
                           const std::string& responseFile);
