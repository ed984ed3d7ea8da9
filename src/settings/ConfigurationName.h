// What a configuration may be called. Its name is also the name of its folder inside the project
// folder and part of the tools' command lines, so it must be one plain folder name.
#pragma once
#include <string>

// True when name is one plain folder name: not empty; no "\", "/", ":", '"', "<", ">", "|", "?", "*"
// and no control character (bytes below 0x20); not "." or ".."; not ending in "." or a blank. The
// name is read by characters of the ANSI code page: the second byte of a double-byte character is
// never taken for a separator, and a lead byte without its second byte makes the name invalid.
// Not a device name either: CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any letter case,
// alone or before a "." (CON.txt).
bool IsValidConfigurationName(const std::string& name);
