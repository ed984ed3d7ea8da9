// file list, group list: the project's files or groups, one line each, with a column per
// configuration that says whether the configuration builds it and whether it has its own options
// there.
#include <algorithm>

#include "Commands.h"
#include "Console.h"
#include "ProjectRun.h"
#include "ProjectTree.h"

namespace {

struct Listed {
  CXmlElement* element;
  std::string group;  // the path of the groups above it (a group's own path for group list)
};

std::string NameOf(const CXmlElement* e) {
  const char* n = e->Attribute("Name");
  return n ? n : "";
}

// Files or groups below parent in tree order, each with its group path; one walk.
void Collect(CXmlElement* parent, const std::string& path, bool groups, std::vector<Listed>* out) {
  for (CXmlElement* c = parent->firstChild; c; c = c->nextSibling) {
    if (c->HasTag("File") && !groups) out->push_back({c, path});
    if (c->HasTag("Filter")) {
      std::string inner = path.empty() ? NameOf(c) : path + "/" + NameOf(c);
      if (groups) out->push_back({c, inner});
      Collect(c, inner, groups, out);
    }
  }
}

// Its own compiler or assembler options in configuration: a section child named after it.
bool HasOwnOptions(const CXmlElement* e, const std::string& configuration) {
  for (const char* tag : {"IAR_CParam", "IAR_AsmParam"})
    for (CXmlElement* s = e->FirstChild(tag); s; s = s->NextSibling(tag))
      if (NameOf(s) == configuration) return true;
  return false;
}

std::string Padded(std::string s, size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

int List(const Arguments& args, bool groups) {
  int code = OpenProjectRun(args, ProjectAccess::kRead);
  if (code != kExitDone) return code;
  HostSession& s = Session();
  std::vector<std::string> configurations = ConfigurationNames(s.Root());
  std::vector<Listed> items;
  if (CXmlElement* files = FilesElement(s.Root())) Collect(files, "", groups, &items);
  std::vector<size_t> widths;
  std::string header;
  for (const std::string& c : configurations) {
    widths.push_back(std::max<size_t>(c.size(), 6) + 2);
    header += Padded(c, widths.back());
  }
  PrintLine(header + (groups ? "group" : "file  (group)"));
  for (const Listed& item : items) {
    std::string line;
    for (size_t i = 0; i < configurations.size(); ++i) {
      std::string cell = IsExcludedIn(item.element, configurations[i], nullptr) ? "-" : "built";
      if (HasOwnOptions(item.element, configurations[i])) cell += "*";
      line += Padded(cell, widths[i]);
    }
    if (groups) {
      line += item.group;
    } else {
      const char* path = item.element->Attribute("RelativePath");
      line += path ? path : NameOf(item.element);
      if (!item.group.empty()) line += "  (" + item.group + ")";
    }
    PrintLine(line);
  }
  PrintLine(std::string(items.empty() ? (groups ? "(no groups)\n" : "(no files)\n") : "") +
            "built: the configuration builds it; -: excluded (by itself or a group above it); "
            "*: its own options in that configuration");
  return FinishProjectRun(kExitDone);
}

}  // namespace

int RunFileList(const Arguments& args) { return List(args, false); }
int RunGroupList(const Arguments& args) { return List(args, true); }
