// The plug-in's view of the open project: the known configurations and compilable files (pointers
// into the host's tree, never freed here), the project and active configuration names, and the
// operations that read the tree's structure.
#pragma once
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "project/XmlElement.h"

// Tags of the project tree.
extern const char* const kTagRoot;            // "QuorvaneProject"
extern const char* const kTagConfigurations;  // "Configurations"
extern const char* const kTagConfiguration;   // "Configuration"
extern const char* const kTagFiles;           // "Files"
extern const char* const kTagFilter;          // "Filter"
extern const char* const kTagFile;            // "File"
extern const char* const kTagFileConfig;      // "FileConfig"
extern const char* const kTagFilterConfig;    // "FilterConfig"
extern const char* const kTagHeader;          // "Header"

// File kinds by extension.
enum FileKindValue {
  kKindC = 1, kKindAsm = 2, kKindCpp = 3, kKindHeader = 4, kKindOther = 7,
  kKindLibrary = 10, kKindObject = 11, kKindText = 12
};
int FileKind(const char* path);
bool IsCompilableKind(int kind);       // 1, 2, 3, 10, 11
bool IsSourceKind(int kind);           // 1, 2, 3
std::string ObjectName(const char* path);  // base name + ".o"; "" when the path has no "."

// An ordered list of element pointers with a set beside it, so membership is constant time.
class ElementList {
 public:
  const std::vector<CXmlElement*>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  CXmlElement* operator[](size_t i) const { return items_[i]; }
  bool Contains(CXmlElement* e) const { return members_.count(e) != 0; }
  void Append(CXmlElement* e);                   // no duplicate test
  bool AppendUnique(CXmlElement* e);             // appends unless already held
  void RemoveFirst(CXmlElement* e);              // its first occurrence; nothing when absent
  // As RemoveFirst for each of elements in turn, in one pass over the list.
  void RemoveFirstOfEach(const std::vector<CXmlElement*>& elements);
  void Clear();
  std::vector<CXmlElement*>::const_iterator begin() const { return items_.begin(); }
  std::vector<CXmlElement*>::const_iterator end() const { return items_.end(); }

 private:
  std::vector<CXmlElement*> items_;
  std::unordered_multiset<CXmlElement*> members_;
};

class ProjectModel {
 public:
  // While one lives, FindConfigChild reads each parent's children once and answers later lookups
  // from that reading, so a build over a group of n files costs O(n) instead of O(n^2). Only for
  // operations that change no element's children, Name or the active name (a build, a compile).
  class LookupScope {
   public:
    explicit LookupScope(const ProjectModel& model);
    ~LookupScope();
    LookupScope(const LookupScope&) = delete;
    LookupScope& operator=(const LookupScope&) = delete;

   private:
    const ProjectModel& model_;
    bool outermost_;
  };

  ElementList configurations;
  ElementList compilableFiles;
  std::string projectName;
  std::string activeName;
  int rebuildLists = 0;

  // The configuration named activeName; when none is, the last one. Null for an empty list and
  // when an entry before the match is null or has no Name.
  CXmlElement* ActiveConfiguration() const;
  // The first child of parent with tag whose Name (missing: "") equals activeName, or null.
  CXmlElement* FindConfigChild(const CXmlElement* parent, const char* tag) const;
  // Excluded here: the active "FileConfig" (File) or "FilterConfig" (others) has "incBuild" 0,
  // empty or missing. With groups: the element or any ancestor up to and including Files is.
  bool IsExcluded(const CXmlElement* element, bool withGroups) const;
  // Excluded here, or an active IAR_AsmParam or IAR_CParam child. False for null.
  bool HasLocalSettings(const CXmlElement* element) const;
  // Commits "LocalConfigure" "1"/"0" (by HasLocalSettings) on element and on every Filter and File
  // below it through Filters, in tree order; the host is called for each, changed or not.
  void RefreshLocalConfigure(CXmlElement* element);

  // Appends every child of the root's "Configurations" (any tag) not yet listed.
  void CollectConfigurations(CXmlElement* root);
  // Appends, depth first through Filters, every File of a compilable "FileType" (missing: 7) below
  // the root's "Files" that is not yet listed. Also seeds the dependency table from each source's
  // "Header" children when it has no entry yet; projectDirectory (the "$PROJ_DIR$" directory,
  // ending in "\") locates the sources for their dependency keys.
  void CollectCompilableFiles(CXmlElement* root, const std::string& projectDirectory);
  // Removes (first occurrence each) every File below group, through Filters, from compilableFiles.
  void ForgetGroupFiles(CXmlElement* group);
  CXmlElement* FilesElement() const;   // the root's "Files", root found from configurations[0]
  // ElementAdded for a File: commits "FileType" (FileKind of "RelativePath") and, for sources,
  // "Output" (ObjectName); lists sources, libraries and objects (no duplicate test).
  void FileAdded(CXmlElement* file);
  std::string DefaultOutputName(const char* name) const;  // ".\" + activeName + "\" + name

 private:
  // Per parent: (tag, first child of that tag whose Name equals activeName), for active scopes.
  typedef std::vector<std::pair<std::string, CXmlElement*>> ConfigChildren;
  mutable std::unordered_map<const CXmlElement*, ConfigChildren> lookup_;
  mutable int lookupScopes_ = 0;
};

ProjectModel& Model();
