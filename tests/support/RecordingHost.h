// A host for boundary tests: loads Ostrevin.dll from a staged tree through LoadLibrary and
// GetInterface, owns a project tree, fills the host slots and records every callback.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "project/HostInterface.h"

struct HostCall {
  std::string name;               // callback name, e.g. "HostUpdateElement"
  CXmlElement* element = nullptr; // the element (or parent) it was called with
  std::string text;               // tag, output text or command line
  std::string detail;             // name, folder, or the copy's attributes as "a=v;b=w;"
  int flag = 0;                   // output flag
};

class RecordingHost {
 public:
  explicit RecordingHost(const std::string& stageDir = OSTREVIN_STAGE_DIR);
  ~RecordingHost();

  bool loaded() const { return plugin != nullptr; }
  // Builds an empty project tree: QuorvaneProject with Configurations and Files.
  void NewProject();
  // Calls Initialize with a context naming projectPath (and the given profile name).
  int Initialize(const std::string& projectPath, const std::string& profile = "IAR ARM");
  // Creates a Configuration under Configurations as a host does, then calls ElementAdded.
  CXmlElement* AddConfiguration(const std::string& name);
  // Creates a File (with RelativePath) under parent and calls ElementAdded.
  CXmlElement* AddFile(CXmlElement* parent, const std::string& relativePath);
  CXmlElement* AddGroup(CXmlElement* parent, const std::string& name);
  CXmlElement* Configurations() const;
  CXmlElement* Files() const;

  std::vector<HostCall> CallsNamed(const std::string& name) const;
  void ClearCalls() { calls.clear(); output.clear(); }

  void* module = nullptr;
  PluginInterface* plugin = nullptr;
  CXmlElement* root = nullptr;     // owned by the host
  HostContext context = {};
  std::string projectPath, profileName, simFolder;
  HostWindow mainWindow = nullptr;  // HostContext field 0 at Initialize
  std::vector<HostCall> calls;
  std::string output;              // all HostWriteOutput texts, in order

  // Optional behaviour: make HostAddElement fail for a tag; answer HostRunTool.
  std::function<bool(CXmlElement* parent, const char* tag)> failAdd;
  std::function<int(const char* cmd, const char* folder, char* buffer, int size, int* exitCode)> runTool;
  std::function<void(const char* text, int flag)> onOutput;

  static RecordingHost* current;   // the callbacks' target
};

// The attributes of an element as "name=value;" pairs in order, for whole-text comparisons.
std::string AttributeText(const CXmlElement* e);
// The subtree below e as lines of tag and attributes, indented two spaces a level; "" for null.
std::string SubtreeText(const CXmlElement* e);
