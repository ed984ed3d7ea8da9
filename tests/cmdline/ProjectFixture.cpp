#include "ProjectFixture.h"

#include "project/Host.h"
#include "project/ProjectModel.h"
#include "settings/SectionFields.h"

CXmlElement* AddChild(CXmlElement* parent, const char* tag, AttributeList attributes) {
  CXmlElement* child = new CXmlElement(tag);
  parent->AppendChild(child);
  SetAttributes(child, attributes);
  return child;
}

void SetAttributes(CXmlElement* element, AttributeList attributes) {
  for (const auto& a : attributes) element->SetAttribute(a.first, a.second);
}

// The default records' values, in their attribute order.
template <typename Table>
static void WriteDefaults(CXmlElement* section, const Table& table) {
  for (const auto& field : table) section->SetAttribute(field.name, field.defaultValue);
}

void WriteCParamDefaults(CXmlElement* s) { WriteDefaults(s, CParamFields()); }
void WriteAsmParamDefaults(CXmlElement* s) { WriteDefaults(s, AsmParamFields()); }
void WriteGeneralDefaults(CXmlElement* s) { WriteDefaults(s, GeneralFields()); }

static const char* const kDeviceProperties[] = {
    "FLASH(0x00000000-0x0007FFFF)", "CPU(IRAM(0x40000000-0x40007FFF) CPUTYPE(ARM7TDMI) CLOCK(12000000))",
    nullptr};
static const DeviceRecord kDevice = {0, "LPC2148", 0, kDeviceProperties, 0, 0, "IAR ARM"};

void ProjectFixture::SetUp() {
  root = new CXmlElement(kTagRoot);
  CXmlElement* configurations = AddChild(root, kTagConfigurations);
  configuration = AddChild(configurations, kTagConfiguration, {{"Name", "Debug"}});
  general = AddChild(configuration, kSecGeneral);
  WriteGeneralDefaults(general);
  cparam = AddChild(configuration, kSecCParam);
  WriteCParamDefaults(cparam);
  asmparam = AddChild(configuration, kSecAsmParam);
  WriteAsmParamDefaults(asmparam);
  linker = AddChild(configuration, kSecLinker);
  output = AddChild(configuration, kSecOutput, {{"OutName", "0,.\\Debug\\motor"}, {"OutType", "0"},
                                                {"Debug", "1"}, {"OutExe", "1"}, {"OutExtra", "0"},
                                                {"OutList", "Debug"}});
  CXmlElement* files = AddChild(root, kTagFiles);
  group = AddChild(files, kTagFilter, {{"Name", "drivers"}});
  file = AddChild(group, kTagFile, {{"RelativePath", "drivers\\uart.c"}, {"FileType", "1"},
                                    {"Output", "uart.o"}});

  Model().activeName = "Debug";
  Model().projectName = "motor";
  Model().configurations.Append(configuration);
  Context().device = &kDevice;
  SetToolchainRoot("C:\\EW\\");
  SetProjectDir("C:\\P\\");
}

void ProjectFixture::TearDown() {
  Model().configurations.Clear();
  Context().device = nullptr;
  delete root;
}

CXmlElement* ProjectFixture::AddLocalSection(CXmlElement* element, const char* tag,
                                             AttributeList attributes) {
  element->SetAttribute("LocalConfigure", "1");
  CXmlElement* section = AddChild(element, tag, {{"Name", "Debug"}});
  SetAttributes(section, attributes);
  return section;
}
