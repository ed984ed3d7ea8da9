// ImportProject and the configurations pass of the .ewp conversion.
#include "import/ProjConvert.h"

#include "import/LostCharacters.h"

#include "project/Host.h"
#include "project/Language.h"
#include "project/ProjectModel.h"
#include "project/ShowMessage.h"
#include "settings/ConfigurationName.h"
#include "settings/Configurations.h"
#include "win32/CreateFolder.h"
#include "toolchain/Paths.h"

namespace {
const char* const kWrongExtension = Localized("请选择 .ewp 文件!", "Please choose an .ewp file!");
const char* const kAttrName = "Name";
const char* const kAttrOutExe = "OutExe";

// Commits a record to the configuration's section of that tag; false when the section is missing.
template <typename Record>
bool CommitToSection(CXmlElement* configuration, const char* tag, const Record& record) {
  CXmlElement* section = configuration->FirstChild(tag);
  if (!section) return false;
  CommitSection(section, record);
  return true;
}
// Whether one of the configurations the import registered is named name.
bool NamesImportedConfiguration(const ProjectModel& model, const std::string& name) {
  for (CXmlElement* c : model.configurations) {
    const char* n = c ? c->Attribute(kAttrName) : nullptr;
    if (n && name == n) return true;
  }
  return false;
}
}  // namespace

CreatedFolders::~CreatedFolders() {
  for (auto f = folders_.rbegin(); f != folders_.rend(); ++f) RemoveEmptyFolder(*f);
}

const char* ImportProject(CXmlElement* root, const char* path) {
  if (!root || !path) return nullptr;
  std::string title, extension;
  SplitFileName(path, &title, &extension);
  if (extension != "ewp") {
    ShowMessage(kWrongExtension, 0);
    return nullptr;
  }
  SetProjectFile(path);
  ProjectModel& model = Model();
  model.projectName = ProjectTitle();
  model.rebuildLists = 0;
  model.configurations.Clear();
  model.compilableFiles.Clear();

  CProjConvert converter(root, path);
  if (!converter.Convert()) return nullptr;
  converter.createdFolders().Keep();
  // The host makes the returned configuration active and opens the project in it, without another
  // refresh of the marks: so the marks are set for the configuration returned, which is one of the
  // imported ones (the first when the name active before names none of them).
  if (model.configurations.begin() != model.configurations.end() &&
      !NamesImportedConfiguration(model, model.activeName)) {
    const char* first = (*model.configurations.begin())->Attribute(kAttrName);
    model.activeName = first ? first : "";
  }
  if (CXmlElement* files = root->FirstChild(kTagFiles)) model.RefreshLocalConfigure(files);
  return model.activeName.c_str();
}

bool CProjConvert::Convert() {
  CXmlReader reader;
  const bool loaded = reader.LoadFile(path_.c_str());
  if (loaded) ReportLostCharacters(path_, reader);
  if (!CheckDepth(reader, loaded) || !ConvertConfigurations(reader, loaded)) return false;
  // Every file-level section written from here on counts each of its options as set at file level.
  records_.cparam.state_3 = "000000000000";
  records_.asmParam.state_3 = "00000000";
  return ConvertFiles(reader);
}

void CProjConvert::ReportConfiguration(const std::string& name, CXmlElement* configuration) {
  if (outputKind_ >= 0) {
    if (CXmlElement* output = configuration->FirstChild(kSecOutput))
      CommitAttribute(output, kAttrOutExe, outputKind_ ? "1" : "0");
  }
  for (const Approximation& note : notes_)
    WriteImportLine(path_ + ": configuration " + name + ", option " + note.option + " state " + note.state +
                    ": the 5.11 tools cannot express it; imported as " + note.used);
  notes_.clear();
}

bool CProjConvert::OpenProject(CXmlReader& reader, bool loaded) {
  if (!loaded) {
    RefuseUnloadedProject(path_, reader);
    return false;
  }
  reader.RestoreCursor(CXmlReader::Cursor{0, 0, 0});  // the start of the document, as a load leaves it
  if (reader.NextElement("project")) return true;
  RefuseProjectAt(path_, reader, reader.Record(0).firstChild, "the top element is not <project>");
  return false;
}

void CProjConvert::RefuseAtCursor(const CXmlReader& reader, const std::string& what) {
  RefuseProjectAt(path_, reader, reader.ChildPos() ? reader.ChildPos() : reader.CurrentPos(), what);
}

bool CProjConvert::CheckConfigurationNames(CXmlReader& reader) {
  const CXmlReader::Cursor start = reader.SaveCursor();
  while (reader.NextChild("configuration")) {
    reader.EnterChild();
    const bool named = reader.NextChild("name");
    const std::string name = named ? reader.ChildText() : std::string();
    if (!IsValidConfigurationName(name)) {
      RefuseAtCursor(reader, named ? "\"" + name + "\" cannot be a configuration name: it must be one plain folder name"
                                   : "a <configuration> without a <name>");
      return false;
    }
    reader.LeaveElement();
  }
  reader.RestoreCursor(start);
  return true;
}

bool CProjConvert::ConvertConfigurations(CXmlReader& reader, bool loaded) {
  CXmlElement* configurations = Interface().HostAddElement(root_, kTagConfigurations, nullptr);
  if (!configurations) return false;
  if (!OpenProject(reader, loaded) || !CheckConfigurationNames(reader)) return false;
  while (reader.NextChild("configuration")) {
    reader.EnterChild();
    std::string name = reader.NextChild("name") ? reader.ChildText() : std::string();
    if (!reader.NextChild("debug")) {
      RefuseAtCursor(reader, "a <configuration> without a <debug>");
      return false;
    }
    records_.linker.DebugRelease = reader.ChildText() == "1" ? "" : "--strip";
    if (!ReadGeneral(reader) || !ReadCompiler(reader) || !ReadAssembler(reader) || !ReadLinker(reader)) {
      reader.LeaveElement();
      RefuseAtCursor(reader, "the option blocks of this <configuration> cannot be read: configuration \"" + name +
                                 "\", block " + failure_.block + ": " + failure_.detail);
      return false;
    }
    CXmlElement* configuration = Interface().HostAddElement(configurations, kTagConfiguration, name.c_str());
    if (!configuration) return false;
    if (ConfigurationAdded(configuration)) createdFolders_.Add(ConfigurationFolder(name.c_str()));
    if (!CommitToSection(configuration, kSecCParam, records_.cparam) ||
        !CommitToSection(configuration, kSecAsmParam, records_.asmParam) ||
        !CommitToSection(configuration, kSecGeneral, records_.general) ||
        !CommitToSection(configuration, kSecLinker, records_.linker))
      return false;
    ReportConfiguration(name, configuration);
    reader.LeaveElement();
  }
  return true;
}
