// Removing the build output of the active configuration.
#pragma once
#include <string>

// Output extensions removed from the object directory, upper case.
extern const char* const kOutputExtensions;  // "O;OUT;BIN;HEX;SREC;MAP;LST"

// Deletes every file of directory, and of its subdirectories, whose extension (after the last ".",
// any case) is one of kOutputExtensions. Subdirectories whose name starts with "." are not entered,
// and neither are junctions and symbolic links to directories, so a clean never reaches outside the
// tree it was given. Deletion failures are ignored. False when the directory cannot be listed.
bool DeleteOutputsIn(const std::string& directory);

// DeleteOutputsIn(object directory), the link's response file (ResponseFile.h), then the output
// name + ".out", ".bin", ".hex" and ".srec".
// Nothing without an active configuration or its IAR_Output section; nothing is written. A
// configuration whose name is not a valid configuration name is refused with one output line
// (ConfigurationGuard.h) and nothing is deleted.
void CleanProject();
