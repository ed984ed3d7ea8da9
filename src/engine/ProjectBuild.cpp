#include "engine/ProjectBuild.h"

#include <cstring>

#include "engine/BuildOutput.h"
#include "engine/BuildTexts.h"
#include "engine/CompileFile.h"
#include "engine/ConfigurationGuard.h"
#include "engine/HostToolOutput.h"
#include "engine/LinkProject.h"
#include "engine/ObjectClashes.h"
#include "engine/StopFlag.h"
#include "engine/UserCommands.h"
#include "cmdline/CompilerArguments.h"
#include "project/DependencyTable.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "project/ShowMessage.h"
#include "settings/Sections.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"
#include "win32/FileTime.h"

const char* const kFlagCModify = "cModify";
const char* const kFlagAsModify = "asModify";

static const char* Text(const char* value) { return value ? value : ""; }

bool CHeaderTimes::LastWrite(const std::string& projectDirectory, const std::string& header, uint64_t* time) {
  auto it = known_.find(header);
  if (it == known_.end()) {
    Entry e = {false, 0};
    e.exists = LastWriteTime(JoinProjectPath(projectDirectory, header).c_str(), &e.time);
    it = known_.emplace(header, e).first;
  }
  if (it->second.exists) *time = it->second.time;
  return it->second.exists;
}

bool NeedsRebuild(const SourcePaths& paths, CHeaderTimes* times) {
  CHeaderTimes local;
  if (!times) times = &local;
  const std::string& projectDirectory = ProjectDirectory();
  uint64_t newest = 0;
  if (!LastWriteTime(paths.source.c_str(), &newest)) return false;
  if (const HeaderSet* headers = Dependencies().Find(DependencyKey(paths.source))) {
    for (const std::string& header : *headers) {
      uint64_t t = 0;
      if (times->LastWrite(projectDirectory, header, &t) && t > newest) newest = t;
    }
  }
  uint64_t object = 0;
  if (!LastWriteTime(paths.object.c_str(), &object)) return true;
  return newest > object;
}

CXmlElement* FindFlaggedElement(CXmlElement* element, const char* name) {
  for (CXmlElement* e = element; e; e = e->parent) {
    int value = 0;
    e->AttributeInt(name, &value);
    if (value == 1) return e;
  }
  return nullptr;
}

namespace {

// Exclusion of a file with its enclosing groups, each group's own state looked up once per build
// (a group's per-configuration children are searched among all its children).
class CExclusions {
 public:
  explicit CExclusions(const ProjectModel& model) : model_(model) {}
  bool Excluded(const CXmlElement* file) {
    for (const CXmlElement* e = file; e; e = e->parent) {
      if (e == file ? model_.IsExcluded(e, false) : Here(e)) return true;
      if (e->HasTag(kTagFiles)) return false;
    }
    return false;
  }

 private:
  bool Here(const CXmlElement* group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) it = groups_.emplace(group, model_.IsExcluded(group, false)).first;
    return it->second;
  }
  const ProjectModel& model_;
  std::unordered_map<const CXmlElement*, bool> groups_;
};

// Commits a copy of the element with both modify flags set to 0.
void ResetModifyFlags(CXmlElement* element) {
  UpdateAttributes(element, [](CXmlElement& copy) {
    copy.SetAttribute(kFlagCModify, "0");
    copy.SetAttribute(kFlagAsModify, "0");
  });
}

int Stopped() {
  WriteOutput(kLineStopped, 1);
  return 0;
}

// The sources of the build that share an object with an earlier one, each reported (ObjectClashes.h).
int ReportBuildObjectClashes(const ElementList& files, const std::string& objectDirectory, CExclusions& exclusions) {
  std::vector<SourceObject> sources;
  for (CXmlElement* file : files) {
    int type = 0;
    file->AttributeInt("FileType", &type);
    if (!IsSourceKind(type) || exclusions.Excluded(file)) continue;
    sources.emplace_back(file, FullPath(ObjectPath(file, objectDirectory)));
  }
  return ReportObjectClashes(sources);
}

}  // namespace

int BuildProject(int rebuild) {
  StopRequested = false;
  if (!EnsureToolchain()) {
    ShowToolchainMissing();
    return 0;
  }
  ProjectModel& model = Model();
  CXmlElement* configuration = model.ActiveConfiguration();
  if (!configuration) {
    ShowMessage(kNoConfigurationMessage, 0);
    return 0;
  }
  if (model.compilableFiles.empty() || model.configurations.empty()) {
    ShowMessage(kMsgNothingToBuild, 0);
    return 0;
  }

  // The tree's children do not change while the build runs: look each group's children up once.
  ProjectModel::LookupScope lookups(model);
  std::vector<char> buffer(kBuildBufferSize, 0);
  int errors = 0, warnings = 0;
  Interface().HostBuildStarting();
  WriteOutput(FormatText(kLineBuildStart, model.projectName.c_str(), model.activeName.c_str()), 0);
  if (!AcceptConfigurationName(configuration)) return 0;
  RunUserCommands(configuration, kUserBeforeBuild);
  if (!configuration->FirstChild(kSecOutput)) return 0;
  const std::string objectDirectory = ObjectDirectory(configuration);

  int configC = 0, configAs = 0;
  configuration->AttributeInt(kFlagCModify, &configC);
  configuration->AttributeInt(kFlagAsModify, &configAs);

  CExclusions exclusions(model);
  if (int clashes = ReportBuildObjectClashes(model.compilableFiles, objectDirectory, exclusions)) {
    WriteOutput(FormatText(kLineFailed, clashes, 0), 0);
    return 0;
  }

  ElementList flagged;
  std::vector<std::string> objects;
  CHeaderTimes times;
  for (CXmlElement* file : model.compilableFiles) {
    if (StopRequested) return Stopped();
    if (exclusions.Excluded(file)) continue;
    int type = 0;
    file->AttributeInt("FileType", &type);
    const char* relative = Text(file->Attribute("RelativePath"));
    if (type == kKindLibrary || type == kKindObject) {
      objects.push_back(relative);
      continue;
    }
    if (!IsSourceKind(type)) continue;

    SourcePaths paths;
    if (!SourcePathsFit(file, objectDirectory, &paths)) {
      ++errors;
      continue;
    }
    const bool assembler = type == kKindAsm;
    bool compile = rebuild != 0 || NeedsRebuild(paths, &times);
    if (!compile) {
      if (CXmlElement* marked = FindFlaggedElement(file, assembler ? kFlagAsModify : kFlagCModify)) {
        flagged.AppendUnique(marked);
        compile = true;
      } else {
        compile = (assembler ? configAs : configC) != 0;
      }
    }
    if (compile) {
      if (assembler) {
        int w = 0, e = 0;
        CompileOneFile(kSecAsmParam, file, objectDirectory, buffer.data(), buffer.size());
        ParseAssemblerBuffer(buffer.data(), buffer.size(), w, e, relative);
        warnings += w;
        errors += e;
      } else {
        CompileOneFile(kSecCParam, file, objectDirectory, buffer.data(), buffer.size());
        errors += ParseToolBuffer(buffer.data(), buffer.size(), 0, warnings, paths.source);
      }
      std::memset(buffer.data(), 0, buffer.size());
    }
    objects.push_back(paths.object);
  }

  flagged.AppendUnique(configuration);
  for (CXmlElement* element : flagged) ResetModifyFlags(element);
  if (StopRequested) return Stopped();
  return LinkProject(errors, warnings, objects, buffer.data(), buffer.size());
}
