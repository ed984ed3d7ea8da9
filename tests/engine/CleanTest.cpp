#include <windows.h>

#include "BuildFixture.h"

namespace {

using CleanTest = BuildFixture;

TEST_F(CleanTest, DeletesBuildOutputAndNothingElse) {
  const char* deleted[] = {"Debug\\main.o", "Debug\\main.lst", "Debug\\app.map", "Debug\\MAIN.O", "Debug\\Main.Out",
                           "Debug\\Obj\\deep.o", "Debug\\demo.out", "Debug\\demo.bin", "Debug\\demo.hex",
                           "Debug\\demo.srec"};
  const char* kept[] = {"Debug\\main.c", "Debug\\readme", "Debug\\demo.a", "Debug\\start.s", "Debug\\board.h",
                        "Debug\\.svn\\hidden.o", "Debug\\notes.o.txt", "other.o", "demo.out"};
  for (const char* name : deleted) dir.Write(name, "x");
  for (const char* name : kept) dir.Write(name, "x");
  host.plugin->CleanProject();
  for (const char* name : deleted) EXPECT_FALSE(Exists(Path(name))) << name;
  for (const char* name : kept) EXPECT_TRUE(Exists(Path(name))) << name;
  EXPECT_TRUE(host.CallsNamed("HostWriteOutput").empty());
}

TEST_F(CleanTest, OutputNameOutsideTheObjectFolder) {
  // The image follows OutName, wherever the objects go.
  Set(Section("IAR_Output"), "OutName", "1,.\\bin\\blinky");
  for (const char* name : {"bin\\blinky.out", "bin\\blinky.bin", "bin\\blinky.hex", "bin\\blinky.srec"}) dir.Write(name, "x");
  dir.Write("bin\\blinky.map", "x");  // not in the object folder, not an image name
  host.plugin->CleanProject();
  for (const char* name : {"bin\\blinky.out", "bin\\blinky.bin", "bin\\blinky.hex", "bin\\blinky.srec"})
    EXPECT_FALSE(Exists(Path(name))) << name;
  EXPECT_TRUE(Exists(Path("bin\\blinky.map")));
}

bool IsDirectoryLink(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) && (a & FILE_ATTRIBUTE_REPARSE_POINT);
}

// Under Wine: the Unix path of a Windows path, "" elsewhere.
std::string UnixPath(const std::string& path) {
  typedef char*(CDECL * ToUnix)(LPCWSTR);
  auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (!toUnix) return std::string();
  wchar_t wide[MAX_PATH];
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
  char* unix = toUnix(wide);
  if (!unix) return std::string();
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

void RunAndWait(std::string commandLine) {
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi;
  if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
  WaitForSingleObject(pi.hProcess, 10000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

// A directory symbolic link; where the system cannot make one (Wine), a Unix symbolic link, which
// Wine lists as a directory reparse point.
bool MakeDirectoryLink(const std::string& link, const std::string& target) {
  if (CreateSymbolicLinkA(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) && IsDirectoryLink(link))
    return true;
  std::string unixLink = UnixPath(link), unixTarget = UnixPath(target);
  if (unixLink.empty() || unixTarget.empty()) return false;
  RunAndWait("Z:\\bin\\ln -s \"" + unixTarget + "\" \"" + unixLink + "\"");
  // A Unix program's process handle may be signalled before it is done: wait for the link itself.
  for (int i = 0; i < 100 && !IsDirectoryLink(link); ++i) Sleep(50);
  return IsDirectoryLink(link);
}

void RemoveDirectoryLink(const std::string& link) {
  if (RemoveDirectoryA(link.c_str()) || !IsDirectoryLink(link)) return;
  std::string unixLink = UnixPath(link);
  if (unixLink.empty()) return;
  RunAndWait("Z:\\bin\\rm \"" + unixLink + "\"");
  for (int i = 0; i < 100 && IsDirectoryLink(link); ++i) Sleep(50);
}

TEST_F(CleanTest, DoesNotFollowALinkOutOfTheObjectFolder) {
  dir.Write("outside\\keep.o", "x");
  dir.Write("Debug\\main.o", "x");
  dir.Write("Debug\\Obj\\deep.o", "x");
  const std::string link = Path("Debug\\linked");
  if (!MakeDirectoryLink(link, Path("outside"))) GTEST_SKIP() << "no directory links here";
  host.plugin->CleanProject();
  EXPECT_FALSE(Exists(Path("Debug\\main.o")));
  EXPECT_FALSE(Exists(Path("Debug\\Obj\\deep.o")));
  EXPECT_TRUE(Exists(Path("outside\\keep.o")));
  EXPECT_TRUE(Exists(link + "\\keep.o"));
  RemoveDirectoryLink(link);
}

TEST_F(CleanTest, AConfigurationNamedByAPathIsNeitherCleanedNorBuilt) {
  // A tree edited by hand: the configuration's name is an absolute path, and its output follows it.
  const std::string outside = Path("outside");
  Set(configuration, "Name", outside.c_str());
  Set(configuration, "OldName", outside.c_str());
  Set(Section("IAR_Output"), "OutList", outside.c_str());
  Set(Section("IAR_Output"), "OutName", ("0," + outside + "\\demo").c_str());
  host.plugin->SetActiveConfiguration(host.root, outside.c_str());
  CXmlElement* main = AddSource("main.c", "int main(void) { return 0; }\n");
  for (const char* name : {"outside\\theirs.o", "outside\\theirs.map", "outside\\demo.out"}) dir.Write(name, "x");
  const std::string refusal = "Configuration name \"" + outside + "\" is not a folder name: nothing is built or cleaned";

  host.ClearCalls();
  host.plugin->CleanProject();
  EXPECT_EQ(host.output, refusal);
  host.ClearCalls();
  EXPECT_EQ(host.plugin->BuildProject(1), 0);
  EXPECT_NE(host.output.find(refusal), std::string::npos) << host.output;
  host.ClearCalls();
  EXPECT_EQ(host.plugin->CompileFile(main), 0);
  EXPECT_EQ(host.output, refusal);
  EXPECT_TRUE(RunTools().empty());
  for (const char* name : {"outside\\theirs.o", "outside\\theirs.map", "outside\\demo.out"})
    EXPECT_TRUE(Exists(Path(name))) << name;
  EXPECT_FALSE(Exists(Path("outside\\main.o")));
}

}  // namespace
