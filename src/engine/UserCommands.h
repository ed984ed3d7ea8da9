// The user's commands run before a compile ("BfC"), before a build ("BfB") and after a build
// ("AfB"), kept in the configuration's IAR_User section as flag "," command "?" "#" flag "," command
// "?" (the format "%d,%s?#%d,%s?"). A flag other than 0 enables its command.
#pragma once
#include <string>

#include "project/XmlElement.h"

extern const char* const kUserBeforeCompile;  // "BfC"
extern const char* const kUserBeforeBuild;    // "BfB"
extern const char* const kUserAfterBuild;     // "AfB"

struct UserCommandPair {
  int flag[2] = {0, 0};
  std::string command[2];
};

// Reads a value; false, and nothing to run, when a required "," "?" "#" "," or "?" is missing.
// Flags are read as the C library reads leading digits. A command cannot contain "?".
bool ParseUserCommands(const std::string& value, UserCommandPair* pair);

// Runs the enabled, non-empty commands of the configuration's value under key, in order, each in
// double quotes as one word, without working folder or output buffer: "User Command #1:" or "#2:"
// with the quoted command before it runs, and the terminated line with the exit code when the host
// reports that it did not run. Nothing else depends on the outcome.
void RunUserCommands(const CXmlElement* configuration, const char* key);
