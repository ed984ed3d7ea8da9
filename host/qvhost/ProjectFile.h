// The .qvproj project file: the host's own project data and the whole project tree, as XML.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <QuorvaneHostProject version="1">
//     <Host ActiveConfiguration="Debug" ToolchainProfile="IAR ARM" TargetClock="72000000"/>
//     <Device Name="..." Value="0" Toolchain="..."> <Property Text="CPU=..."/> ... </Device>
//     <QuorvaneProject> ... the tree the plug-in works on, element by element ... </QuorvaneProject>
//   </QuorvaneHostProject>
//
// Device is absent when the project has none. Texts are ANSI in memory, UTF-8 in the file.
//
// The file holds elements nested up to 1000 levels, counted from its root element
// <QuorvaneHostProject> as level 1 (kMaxElementLevels): <QuorvaneProject> is level 2, so the tree
// the plug-in works on may be kMaxTreeLevels deep, counted from <QuorvaneProject> as level 1. A
// deeper tree is refused before anything is written; a deeper file is refused when it is read.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "XmlDocument.h"
#include "project/XmlElement.h"

const int kMaxTreeLevels = kMaxElementLevels - 1;

struct DeviceData {
  bool present = false;
  unsigned value = 0;                   // the device record's word at offset 0
  std::string name;                     // offset 4
  std::vector<std::string> properties;  // offset 12, for example "CPU=CPUTYPE(Cortex-M3)"
  std::string toolchain;                // offset 24
};

struct HostProjectData {
  std::string activeConfiguration;
  std::string profileName = "IAR ARM";
  double targetClock = 0.0;
  DeviceData device;
};

struct ProjectDocument {
  HostProjectData host;
  std::unique_ptr<CXmlElement> tree;    // root "QuorvaneProject"
};

// The text of the file for document; false with *error when the tree cannot be written.
bool FormatProjectFile(const ProjectDocument& document, std::string* text, std::string* error);
// Reads the text of a project file; false with *error when it is not one (nothing of it is kept).
bool ParseProjectFile(const std::string& text, ProjectDocument* document, std::string* error);
