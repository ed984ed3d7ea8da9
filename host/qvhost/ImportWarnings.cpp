#include "ImportWarnings.h"

#include <windows.h>

#include <string>
#include <vector>

#include "ProjectTree.h"
#include "win32/AnsiChars.h"

namespace {
const size_t kMaxNamesShown = 10;
}

std::string QuestionMarkNamesWarning(CXmlElement* root) {
  CXmlElement* files = FilesElement(root);
  if (!files) return std::string();
  std::vector<std::string> names;
  // Depth first in tree order, without recursion: groups nest as deep as the project holds.
  std::vector<CXmlElement*> pending;
  for (CXmlElement* c = files->lastChild; c; c = c->prevSibling) pending.push_back(c);
  while (!pending.empty()) {
    CXmlElement* e = pending.back();
    pending.pop_back();
    const bool filter = e->HasTag("Filter");
    if (!filter && !e->HasTag("File")) continue;
    const char* name = e->Attribute("Name");
    if (name && FindAnsiChar(name, '?') != std::string::npos) names.push_back(name);
    if (filter)
      for (CXmlElement* c = e->lastChild; c; c = c->prevSibling) pending.push_back(c);
  }
  if (names.empty()) return std::string();
  std::string list;
  for (size_t k = 0; k < names.size() && k < kMaxNamesShown; ++k) list += (k ? ", \"" : "\"") + names[k] + "\"";
  if (names.size() > kMaxNamesShown) list += ", ...";
  return "warning: " + std::to_string(names.size()) + (names.size() == 1 ? " name" : " names") +
              " in the project hold \"?\" for characters of the .ewp that code page " + std::to_string(GetACP()) +
              " cannot hold: " + list + " (the lines above say where)";
}
