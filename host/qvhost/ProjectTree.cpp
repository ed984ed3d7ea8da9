/*
 * Searches the element tree of a project and translates between paths as typed, as stored and as
 * opened on disk. TreePath and SourcePath are rough inverses around the project directory, and
 * FindFile relies on the former to match typed paths with RelativePath. Exclusion rests on
 * ExcludedHere, which judges one element: IsExcludedIn applies it upwards from an element,
 * CollectBuilt downwards from Files. The returned pointers belong to the tree and last no longer
 * than their elements.
 */
#include "ProjectTree.h"

#include <cstdlib>
#include <cstring>

#include "FileIO.h"
#include "project/TreeWalk.h"
#include "win32/AnsiChars.h"

namespace {

std::string Backslashed(std::string s) {
  ReplaceAnsiChar(&s, '/', '\\');
  return s;
}

// The name after the last "\" of path.
std::string LastName(const std::string& path) {
  size_t slash = FindLastAnsiOf(path, "\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string NameOf(const CXmlElement* e) {
  const char* n = e->Attribute("Name");
  return n ? n : "";
}

// The first function sees each visited element, the second decides whether to go into it: groups
// are entered, files are not, so their own children are left out.
void CollectFiles(CXmlElement* files, std::vector<CXmlElement*>& out) {
  WalkChildren(
      files,
      [&](CXmlElement* e) {
        if (e->HasTag("File")) out.push_back(e);
      },
      [](CXmlElement* e) { return e->HasTag("Filter"); });
}

}  // namespace

CXmlElement* ConfigurationsElement(CXmlElement* root) { return root ? root->FirstChild("Configurations") : nullptr; }
CXmlElement* FilesElement(CXmlElement* root) { return root ? root->FirstChild("Files") : nullptr; }

// Names must match exactly, including case; of two equal names the first in the tree wins.
CXmlElement* FindConfiguration(CXmlElement* root, const std::string& name) {
  CXmlElement* list = ConfigurationsElement(root);
  for (CXmlElement* c = list ? list->FirstChild("Configuration") : nullptr; c; c = c->NextSibling("Configuration"))
    if (NameOf(c) == name) return c;
  return nullptr;
}

std::vector<std::string> ConfigurationNames(CXmlElement* root) {
  std::vector<std::string> names;
  CXmlElement* list = ConfigurationsElement(root);
  for (CXmlElement* c = list ? list->FirstChild("Configuration") : nullptr; c; c = c->NextSibling("Configuration"))
    names.push_back(NameOf(c));
  return names;
}

CXmlElement* FindGroup(CXmlElement* root, const std::string& path) {
  CXmlElement* group = FilesElement(root);
  std::string rest = Backslashed(path);
  // Each pass takes one name off the front and steps into that group. A name that is not found
  // makes group null, which ends the loop and is the result.
  while (group && !rest.empty()) {
    size_t slash = FindAnsiChar(rest, '\\');
    std::string name = rest.substr(0, slash);
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    // Skips the empty names made by leading, doubled or trailing separators: "App//Drivers/" gives
    // "App", "", "Drivers" and finds the same group as "App/Drivers".
    if (name.empty()) continue;
    CXmlElement* next = nullptr;
    for (CXmlElement* c = group->FirstChild("Filter"); c && !next; c = c->NextSibling("Filter"))
      if (NameOf(c) == name) next = c;
    group = next;
  }
  return group;
}

std::string TreePath(const std::string& projectDirectory, const std::string& path) {
  std::string p = Backslashed(path);
  // A colon or a leading backslash marks a path that does not depend on the current folder.
  if (p.find(':') == std::string::npos && p.compare(0, 1, "\\") != 0) {
    // Relative to the current folder when it names a file there, else as the project keeps it.
    std::string here = AbsolutePath(p);
    if (here.empty() || !FileExists(here)) return p;
    p = here;
  } else {
    p = AbsolutePath(p);
  }
  // projectDirectory has to end with a backslash, as SourcePath also assumes when it joins without
  // one: with "C:\prj\", "C:\prj\src\a.c" becomes "src\a.c". A path outside the directory stays
  // whole.
  if (StartsWithNoCase(p, projectDirectory)) return p.substr(projectDirectory.size());
  return p;
}

std::vector<CXmlElement*> AllFiles(CXmlElement* root) {
  std::vector<CXmlElement*> files;
  if (CXmlElement* f = FilesElement(root)) CollectFiles(f, files);
  return files;
}

CXmlElement* FindFile(CXmlElement* root, const std::string& projectDirectory, const std::string& path,
                      std::string* error) {
  // Both sides are lowered and given backslashes before comparing, so "SRC/Main.c" finds
  // "src\main.c".
  std::string wanted = LowerAscii(TreePath(projectDirectory, path));
  std::string wantedName = LastName(wanted);
  std::vector<CXmlElement*> byName;
  for (CXmlElement* f : AllFiles(root)) {
    const char* rp = f->Attribute("RelativePath");
    std::string have = LowerAscii(Backslashed(rp ? rp : ""));
    // A full match returns at once, even when other files share the name.
    if (have == wanted) return f;
    if (LastName(have) == wantedName) byName.push_back(f);
  }
  // The name alone counts only when no folder is left in the wanted path: "main.c" can find
  // "src\main.c", but "lib\main.c" cannot.
  if (byName.size() == 1 && wanted == wantedName) return byName[0];
  if (byName.size() > 1 && wanted == wantedName) {
    *error = "several files are named " + path + "; give its path:";
    for (CXmlElement* f : byName) *error += std::string(" ") + f->Attribute("RelativePath");
  } else {
    *error = "the project has no file " + path;
  }
  return nullptr;
}

int FileTypeOf(const CXmlElement* file) {
  const char* t = file->Attribute("FileType");
  // The default 7 is not a source type, so a file without the attribute is not built.
  return t ? atoi(t) : 7;
}

bool IsSourceType(int type) { return type == 1 || type == 2 || type == 3; }

std::string SourcePath(const std::string& projectDirectory, const CXmlElement* file) {
  const char* rp = file->Attribute("RelativePath");
  std::string p = rp ? rp : "";
  // A stored path with a colon already names its drive; any other is taken as relative to the
  // project directory.
  return p.find(':') != std::string::npos ? p : projectDirectory + p;
}

CXmlElement* ConfigChild(const CXmlElement* element, const std::string& configuration) {
  const char* tag = element->HasTag("File") ? "FileConfig" : "FilterConfig";
  for (CXmlElement* c = element->FirstChild(tag); c; c = c->NextSibling(tag))
    if (NameOf(c) == configuration) return c;
  return nullptr;
}

static bool ExcludedHere(const CXmlElement* e, const std::string& configuration);

bool IsExcludedIn(const CXmlElement* element, const std::string& configuration, const CXmlElement** through) {
  // Starts at the element itself and climbs, so *through gets the nearest excluding element. It is
  // left untouched when the result is false, and a caller that does not need it may pass null.
  for (const CXmlElement* e = element; e && !e->HasTag("Files"); e = e->parent) {
    if (ExcludedHere(e, configuration)) {
      if (through) *through = e;
      return true;
    }
  }
  return false;
}

// Without a child for the configuration the element is built. With one, a missing incBuild, "0" or
// a text that is not a number excludes it, while "1" keeps it in.
static bool ExcludedHere(const CXmlElement* e, const std::string& configuration) {
  const CXmlElement* c = ConfigChild(e, configuration);
  const char* inc = c ? c->Attribute("incBuild") : nullptr;
  return c && (!inc || atoi(inc) == 0);
}

// Not entering an excluded group drops everything below it, which gives the answer of IsExcludedIn
// without climbing from every file.
static void CollectBuilt(CXmlElement* files, const std::string& configuration, std::vector<CXmlElement*>& out) {
  WalkChildren(
      files,
      [&](CXmlElement* e) {
        if (e->HasTag("File") && IsSourceType(FileTypeOf(e)) && !ExcludedHere(e, configuration)) out.push_back(e);
      },
      [&](CXmlElement* e) { return e->HasTag("Filter") && !ExcludedHere(e, configuration); });
}

std::vector<CXmlElement*> BuiltSources(CXmlElement* root, const std::string& configuration) {
  std::vector<CXmlElement*> sources;
  if (CXmlElement* f = FilesElement(root)) CollectBuilt(f, configuration, sources);
  return sources;
}

bool ReplaceHeaders(CXmlElement* file, const std::vector<std::string>& headers) {
  size_t i = 0;
  bool same = true;
  for (CXmlElement* h = file->FirstChild("Header"); h && same; h = h->NextSibling("Header"), ++i) {
    const char* rp = h->Attribute("RelativePath");
    // The order counts as well as the names. A surplus child fails the size test: with children
    // a.h and b.h but only a.h in headers, i is 1 and 1 < 1 is false.
    same = i < headers.size() && headers[i] == (rp ? rp : "");
  }
  // The loop alone misses headers added at the end: two equal children and three headers leave
  // same true with i at 2, so the counts must agree too.
  if (same && i == headers.size()) return false;
  CXmlElement* h = file->FirstChild("Header");
  while (h) {
    // The next sibling is fetched before h is unlinked and deleted, since h cannot be asked for it
    // afterwards.
    CXmlElement* next = h->NextSibling("Header");
    file->RemoveChild(h);
    delete h;
    h = next;
  }
  for (const std::string& header : headers) {
    CXmlElement* e = new CXmlElement("Header");
    e->SetAttribute("RelativePath", header.c_str());
    file->AppendChild(e);
  }
  return true;
}
