// The three sections written once, when a configuration is created: IAR_Output, IAR_User, IAR_Debug.
#include "project/ProjectModel.h"
#include "settings/SectionIo.h"
#include "settings/Sections.h"

const OutputRecord& DefaultOutput() {
  static const OutputRecord r = DefaultMixedRecord(OutputFields());
  return r;
}
const UserRecord& DefaultUser() {
  static const UserRecord r = DefaultMixedRecord(UserFields());
  return r;
}
const DebugRecord& DefaultDebug() {
  static const DebugRecord r = DefaultMixedRecord(DebugFields());
  return r;
}

// These three are built when the library loads.
static const OutputRecord& g_defaultOutput = DefaultOutput();
static const UserRecord& g_defaultUser = DefaultUser();
static const DebugRecord& g_defaultDebug = DefaultDebug();

std::string FollowingOutName(const char* configurationName) {
  return std::string("0,.\\") + (configurationName ? configurationName : "") + "\\" + Model().projectName;
}

void WriteNewSection(CXmlElement* section, const OutputRecord* r) {
  if (!section || !section->parent) return;
  const char* name = section->parent->Attribute("Name");
  OutputRecord record = r ? *r : g_defaultOutput;
  record.OutName = FollowingOutName(name);
  record.OutList = name ? name : "";
  WriteMixedRecord(section, record, OutputFields());
}

void WriteNewSection(CXmlElement* section, const UserRecord* r) {
  WriteMixedRecord(section, r ? *r : g_defaultUser, UserFields());
}

void WriteNewSection(CXmlElement* section, const DebugRecord* r) {
  WriteMixedRecord(section, r ? *r : g_defaultDebug, DebugFields());
}
