// A build refused for want of a toolchain. Other suites record the staged toolkit as the machine's
// IAR install location, so this test runs alone and hides that location while it runs.
#include <windows.h>

#include <gtest/gtest.h>

#include "Qvhost.h"

namespace {

// Removes the install locations' "InstallPath" values and puts them back on destruction.
class HiddenInstallLocations {
 public:
  HiddenInstallLocations() {
    for (Saved& s : saved_) {
      char value[1024];
      DWORD size = sizeof value;
      s.present = RegGetValueA(HKEY_LOCAL_MACHINE, s.key, "InstallPath", RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS;
      if (s.present) s.value = value;
      HKEY key;
      if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, s.key, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueA(key, "InstallPath");
        RegCloseKey(key);
      }
    }
  }
  ~HiddenInstallLocations() {
    for (const Saved& s : saved_) {
      HKEY key;
      if (!s.present || RegCreateKeyExA(HKEY_LOCAL_MACHINE, s.key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        continue;
      RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(s.value.c_str()),
                     static_cast<DWORD>(s.value.size() + 1));
      RegCloseKey(key);
    }
  }

 private:
  struct Saved {
    const char* key;
    bool present = false;
    std::string value;
  };
  Saved saved_[2] = {{"SOFTWARE\\IAR Systems\\Embedded Workbench\\5.0\\Locations\\Location1", false, ""},
                     {"SOFTWARE\\IAR Systems\\Embedded Workbench\\5.0\\Locations\\Location2", false, ""}};
};

}  // namespace

TEST(QvhostRefusedBuild, WithoutAToolchainShowsThePluginsMessageAndExitsTwo) {
  HiddenInstallLocations hidden;
  Workspace ws(false);  // no preferences library: no profile names a tool directory
  ASSERT_TRUE(MakeSlowProject(ws));
  QvhostResult r = ws.Run({"build"});
  EXPECT_EQ(2, r.exitCode) << r.out << r.err;
  EXPECT_EQ(1, CountLines(r.out, PluginText("没有找到需要的IAR编译工具链，请配置好工具链以后", "The IAR toolchain was not found; set it up, then"))) << r.out;
  EXPECT_EQ(1, CountLines(r.out, PluginText("重新打开工程或创建工程", "open the project again or create a project"))) << r.out;
  EXPECT_EQ(1, CountLines(r.err, "refused to build")) << r.err;
  EXPECT_EQ(2, ws.Run({"compile", "src/quick.c"}).exitCode);
}
