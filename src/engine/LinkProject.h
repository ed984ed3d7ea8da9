// The last stage of a build: link (and optionally convert) an executable, or archive a library.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// With compile errors: "Failed" and 0, nothing linked and no after-build commands. Without the
// configuration's IAR_Linker or IAR_Output section: 0 silently. Otherwise writes "Linking...",
// deletes the old target, runs the linker (and the converter when "OutExtra" is "1" and the link
// had no errors) or the librarian, runs the "AfB" commands and writes "Done" (1) or "Failed" (0)
// with the link's errors and the build's warnings. A linker or librarian the host could not start
// counts as one error (its empty output also brings the short-output line). A linker or librarian
// line too long for the system passes its arguments in a response file (ResponseFile.h).
int LinkProject(int errors, int warnings, const std::vector<std::string>& objects, char* buffer, size_t size);
