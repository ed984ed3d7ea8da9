// A small project world for the command-line tests: one configuration "Debug" with its sections,
// a group "drivers" holding the file drivers\uart.c, a device whose core is ARM7TDMI, toolkit root
// C:\EW\ and a project directory. Each test runs in its own process, so the process-wide model and
// context start empty.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "project/XmlElement.h"

using AttributeList = std::initializer_list<std::pair<const char*, const char*>>;

CXmlElement* AddChild(CXmlElement* parent, const char* tag, AttributeList attributes = {});
void SetAttributes(CXmlElement* element, AttributeList attributes);

// The defaults of the compiler, assembler and general sections, as a new configuration has them.
void WriteCParamDefaults(CXmlElement* section);
void WriteAsmParamDefaults(CXmlElement* section);
void WriteGeneralDefaults(CXmlElement* section);

// Sets the toolkit root and project directory the path macros and command lines use.
void SetToolchainRoot(const std::string& root);
void SetProjectDir(const std::string& directory);
// Creates an empty file under the toolkit root.
void WriteToolkitFile(const std::string& relativePath);

class ProjectFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Gives element a local section of tag for the active configuration ("LocalConfigure" 1).
  CXmlElement* AddLocalSection(CXmlElement* element, const char* tag, AttributeList attributes);

  CXmlElement* root = nullptr;
  CXmlElement* configuration = nullptr;
  CXmlElement* general = nullptr;
  CXmlElement* cparam = nullptr;
  CXmlElement* asmparam = nullptr;
  CXmlElement* linker = nullptr;
  CXmlElement* output = nullptr;
  CXmlElement* group = nullptr;
  CXmlElement* file = nullptr;
};
