#include "engine/UserCommands.h"

#include <cstdlib>

#include "engine/BuildOutput.h"
#include "engine/BuildTexts.h"
#include "project/Host.h"
#include "settings/Sections.h"

const char* const kUserBeforeCompile = "BfC";
const char* const kUserBeforeBuild = "BfB";
const char* const kUserAfterBuild = "AfB";

static int LeadingNumber(const std::string& text) { return std::atoi(text.c_str()); }

bool ParseUserCommands(const std::string& value, UserCommandPair* pair) {
  size_t comma1 = value.find(',');
  if (comma1 == std::string::npos) return false;
  size_t end1 = value.find('?', comma1 + 1);
  if (end1 == std::string::npos || end1 + 1 >= value.size() || value[end1 + 1] != '#') return false;
  size_t start2 = end1 + 2;
  size_t comma2 = value.find(',', start2);
  if (comma2 == std::string::npos) return false;
  size_t end2 = value.find('?', comma2 + 1);
  if (end2 == std::string::npos) return false;
  pair->flag[0] = LeadingNumber(value.substr(0, comma1));
  pair->command[0] = value.substr(comma1 + 1, end1 - comma1 - 1);
  pair->flag[1] = LeadingNumber(value.substr(start2, comma2 - start2));
  pair->command[1] = value.substr(comma2 + 1, end2 - comma2 - 1);
  return true;
}

void RunUserCommands(const CXmlElement* configuration, const char* key) {
  const CXmlElement* user = configuration ? configuration->FirstChild(kSecUser) : nullptr;
  const char* value = user ? user->Attribute(key) : nullptr;
  if (!value) return;
  UserCommandPair pair;
  if (!ParseUserCommands(value, &pair)) return;
  static const char* const kLines[2] = {kLineUserCommand1, kLineUserCommand2};
  for (int i = 0; i < 2; ++i) {
    if (pair.flag[i] == 0 || pair.command[i].empty()) continue;
    std::string quoted = "\"" + pair.command[i] + "\"";
    WriteOutput(FormatText(kLines[i], quoted.c_str()), 0);
    int exitCode = 0;
    if (Interface().HostRunTool(quoted.c_str(), nullptr, nullptr, 0, &exitCode) == 0)
      WriteOutput(FormatText(kLineUserCommandFailed, exitCode), 0);
  }
}
