// Filling and trimming the model's lists of configurations and compilable files.
#include "project/DependencyTable.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "project/TreeWalk.h"

namespace {

const char* const kAttrRelativePath = "RelativePath";
const char* const kAttrFileType = "FileType";
const char* const kAttrOutput = "Output";

bool IsFilter(const CXmlElement* e) { return e->HasTag(kTagFilter); }

// The dependency key of a project file: its path joined to the project directory unless it
// already holds a drive.
std::string SourceKey(const std::string& projectDirectory, const char* relativePath) {
  std::string path(relativePath);
  if (path.find(':') == std::string::npos) path = projectDirectory + "\\" + path;
  return DependencyKey(path.c_str());
}

// Seeds the dependency table from a source's "Header" children unless it has an entry already.
void SeedDependencies(const std::string& projectDirectory, const CXmlElement* file) {
  const char* path = file->Attribute(kAttrRelativePath);
  if (!path) return;
  std::string key = SourceKey(projectDirectory, path);
  DependencyTable& table = Dependencies();
  if (table.Has(key)) return;
  HeaderSet headers;
  for (CXmlElement* h = file->FirstChild(kTagHeader); h; h = h->NextSibling(kTagHeader)) {
    const char* header = h->Attribute(kAttrRelativePath);
    if (header && *header) headers.insert(header);
  }
  if (!headers.empty()) table.Replace(key, std::move(headers));
}

}  // namespace

void ProjectModel::CollectConfigurations(CXmlElement* root) {
  if (!root) return;
  CXmlElement* all = root->FirstChild(kTagConfigurations);
  if (!all) return;
  for (CXmlElement* c = all->firstChild; c; c = c->nextSibling) configurations.AppendUnique(c);
}

void ProjectModel::CollectCompilableFiles(CXmlElement* root, const std::string& projectDirectory) {
  if (!root) return;
  CXmlElement* files = root->FirstChild(kTagFiles);
  if (!files) return;
  WalkChildren(
      files,
      [&](CXmlElement* e) {
        if (!e->HasTag(kTagFile)) return;
        int kind = kKindOther;
        if (!e->AttributeInt(kAttrFileType, &kind)) kind = kKindOther;
        if (!IsCompilableKind(kind)) return;
        compilableFiles.AppendUnique(e);
        if (IsSourceKind(kind)) SeedDependencies(projectDirectory, e);
      },
      IsFilter);
}

void ProjectModel::ForgetGroupFiles(CXmlElement* group) {
  std::vector<CXmlElement*> files;
  WalkChildren(
      group, [&](CXmlElement* e) { if (e->HasTag(kTagFile)) files.push_back(e); }, IsFilter);
  compilableFiles.RemoveFirstOfEach(files);
}

void ProjectModel::FileAdded(CXmlElement* file) {
  if (!file) return;
  const char* path = file->Attribute(kAttrRelativePath);
  int kind = FileKind(path);
  if (IsCompilableKind(kind)) compilableFiles.Append(file);
  UpdateAttributes(file, [&](CXmlElement& copy) {
    copy.SetAttributeInt(kAttrFileType, kind);
    if (IsSourceKind(kind)) copy.SetAttribute(kAttrOutput, ObjectName(path).c_str());
  });
}
