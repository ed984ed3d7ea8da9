// Initialize runs toolchain detection, which looks for the preferences library in the host
// directory: the stage root, parent of the plug-in's folder.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ToolchainTestSupport.h"
#include "support/RecordingHost.h"

namespace {

TEST(InitializeDetection, LoadsThePreferencesLibraryFromTheHostDirectory) {
  TempDir dir;
  SetEnvironmentVariableA("HALVERN_STORE", (dir / "preferences.store").c_str());
  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  std::string library = StagedPreferencesLibrary();
  ASSERT_EQ(GetModuleHandleA(library.c_str()), nullptr);
  host.NewProject();
  EXPECT_EQ(host.Initialize((dir / "p.uvproj"), "IAR ARM"), 1);
  // Detection read the profile, and the library stays loaded for the plug-in's life.
  EXPECT_NE(GetModuleHandleA(library.c_str()), nullptr);
  EXPECT_EQ(host.Initialize((dir / "p.uvproj"), "IAR ARM"), 1);
}

}  // namespace
