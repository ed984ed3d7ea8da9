#include <windows.h>

#include "ProjectFixture.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"

// Creates an empty file (and its folders) unless it exists. Test processes run side by side and
// share the prefix's drive, so a file another process is creating may be briefly held open.
static void TouchFile(const std::string& path) {
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  for (size_t i = path.find('\\', 3); i != std::string::npos; i = path.find('\\', i + 1))
    CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
}

// The toolkit root is known once a complete tool directory has been found: put empty tools there.
void SetToolchainRoot(const std::string& root) {
  static const char* const tools[] = {"iccarm.exe", "iasmarm.exe", "ilinkarm.exe", "iarchive.exe"};
  for (const char* tool : tools) TouchFile(root + "ARM\\bin\\" + tool);
  bool found = CheckToolDirectory(root + "ARM\\bin");
  for (int attempt = 0; !found && attempt < 100; ++attempt) {
    Sleep(20);
    found = CheckToolDirectory(root + "ARM\\bin");
  }
  ASSERT_TRUE(found);
  ASSERT_EQ(Toolchain().toolkitRoot, root);
}

void SetProjectDir(const std::string& directory) {
  SetProjectFile((directory + "motor.qvp").c_str());
  ASSERT_EQ(ProjectDirectory(), directory);
}

void WriteToolkitFile(const std::string& relativePath) {
  TouchFile(Toolchain().toolkitRoot + relativePath);
}
