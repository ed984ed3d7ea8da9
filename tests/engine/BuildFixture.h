// A project on real files, built through the real boundary with the simulated tools running as
// processes. The tools are found through the install location in the registry, which points at the
// staged toolkit; every tool run is logged to a file in the project folder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingHost.h"
#include "support/TempDir.h"

// One tool run from the log: the tool's name and its whole command line.
struct ToolRun {
  std::string tool;
  std::string commandLine;
};

class BuildFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the source (with folders) and adds its File element under parent (Files when null).
  CXmlElement* AddSource(const std::string& relativePath, const std::string& text, CXmlElement* parent = nullptr);
  CXmlElement* AddGroup(const std::string& name, CXmlElement* parent = nullptr);
  // A section child of the active configuration.
  CXmlElement* Section(const char* name) const;
  // Sets an attribute directly in the host's tree, as a host or the settings sheet leaves it.
  static void Set(CXmlElement* element, const char* name, const char* value) { element->SetAttribute(name, value); }
  static std::string Get(const CXmlElement* element, const char* name);

  int Build(int rebuild = 0);
  std::vector<ToolRun> Runs() const;
  std::vector<std::string> RunTools() const;   // tool names in order
  std::vector<std::string> Compiled() const;   // source names passed to the compiler and assembler
  void ClearLog() const;
  // Moves the file's last-write time the given seconds away from now.
  static void SetFileAge(const std::string& path, int secondsFromNow);
  static bool Exists(const std::string& path);
  std::string Path(const std::string& relative) const { return dir.path() + relative; }

  TempDir dir;
  RecordingHost host;
  CXmlElement* configuration = nullptr;
  std::string logPath;
};
