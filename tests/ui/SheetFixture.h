// A loaded plug-in with a project of one configuration ("Debug"), and EditSettings run on the test
// thread while a UiDriver script drives the sheet.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "project/Language.h"
#include "support/RecordingHost.h"
#include "support/StagedToolkit.h"
#include "support/TempDir.h"
#include "support/TreeBuilder.h"
#include "ui/support/UiDriver.h"

// The sheet's titles in the language of the build.
const std::string kConfigurationTitle =
    Localized("IAR for ARM 工程配置 \"Debug\"", "IAR for ARM Project Setting \"Debug\"");
const std::string kFileTitle = Localized("文件配置", "File Setting");
const std::string kGroupTitle = Localized("组配置", "Group Setting");
// A file's or group's sheet title: the title above, the element's name and the configuration.
inline std::string ElementTitle(const std::string& title, const std::string& name) {
  return title + " - " + name + " \"Debug\"";
}
// The configuration sheet's tabs, in order. A file's sheet has its page second; a group's has the
// compiler second and the assembler third.
enum ConfigurationTab { kDeviceTab, kGeneralTab, kOutputTab, kListTab, kUserTab, kCCppTab, kAsmTab, kLinkerTab, kDebugTab };

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.loaded());
    RegisterStagedToolkit();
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

  // Opens the configuration sheet on tab and runs script with the sheet and the page; the script
  // closes the sheet.
  int EditTab(int tab, const std::function<void(UiDriver&, HWND sheet, HWND page)>& script) {
    return Edit(host.root, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(kConfigurationTitle);
      d.SelectTab(sheet, tab);
      script(d, sheet, d.CurrentPage(sheet));
    });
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
