// A loaded plug-in with a project of one configuration ("Debug"), and EditSettings run on the test
// thread while a UiDriver script drives the sheet.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "support/TreeBuilder.h"
#include "ui/support/UiDriver.h"

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.loaded());
    host.NewProject();
    ASSERT_EQ(host.Initialize(dir / "motor.qvproj"), 1);
    config = host.AddConfiguration("Debug");
    host.plugin->SetActiveConfiguration(host.root, "Debug");
  }

  // A file of the project, written to disk unless missing.
  CXmlElement* AddFile(CXmlElement* parent, const std::string& relativePath, bool onDisk = true) {
    if (onDisk) dir.Write(relativePath, "int x;\n");
    return host.AddFile(parent, relativePath);
  }

  int Edit(CXmlElement* element, UiDriver::Script script) {
    host.ClearCalls();
    UiDriver driver(std::move(script));
    int result = host.plugin->EditSettings(element);
    driver.Finish();
    return result;
  }

  // The whole tree below element as text: tags, attributes and children, for before/after checks.
  static std::string TreeText(const CXmlElement* e) {
    std::string s = std::string("<") + e->Tag() + " " + AttributeText(e) + ">";
    for (const CXmlElement* c = e->firstChild; c; c = c->nextSibling) s += TreeText(c);
    return s + "</>";
  }

  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const HostCall& c : host.calls) names.push_back(c.name + " " + c.text);
    return names;
  }

  TempDir dir;
  RecordingHost host;
  CXmlElement* config = nullptr;
};
