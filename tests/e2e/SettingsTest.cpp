// qvhost settings: the plug-in's sheet in the qvhost process, driven from the test through its
// windows; the saved project file shows what was committed.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Qvhost.h"
#include "project/HostEditorMessage.h"

namespace {

const DWORD kTimeoutMs = 30000;
const int kIncludeBox = 1121;

struct Search {
  DWORD pid;
  std::string title;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND w, LPARAM l) {
  Search* s = reinterpret_cast<Search*>(l);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid != s->pid || !IsWindowVisible(w)) return TRUE;
  char text[256] = "";
  GetWindowTextA(w, text, sizeof text);
  if (s->title != text) return TRUE;
  s->found = w;
  return FALSE;
}

// A visible top-level window of process pid with that title, or null after the timeout.
HWND WaitWindow(DWORD pid, const std::string& title) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < kTimeoutMs; Sleep(50)) {
    Search s = {pid, title, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&s));
    if (s.found) return s.found;
  }
  return nullptr;
}

HWND CurrentPage(HWND sheet) {
  DWORD_PTR page = 0;
  SendMessageTimeoutA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &page);
  return reinterpret_cast<HWND>(page);
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

// Presses a sheet button and waits for qvhost to end; a sheet that stays is a failure, and the
// workspace then ends the process.
QvhostResult Close(Workspace& ws, HWND sheet, int button) {
  PostMessageA(sheet, PSM_PRESSBUTTON, button, 0);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ws.ProcessId());
  bool ended = false;
  for (DWORD start = GetTickCount(); process && !ended && GetTickCount() - start < kTimeoutMs;) {
    PostMessageA(sheet, WM_NULL, 0, 0);  // the modal loop leaves when its GetMessage returns
    ended = WaitForSingleObject(process, 100) == WAIT_OBJECT_0;
  }
  if (process) CloseHandle(process);
  if (!ended) {
    ADD_FAILURE() << "qvhost did not end after the sheet's button " << button;
    ws.Kill();
  }
  return ws.Wait();
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ws.Write("p.qvproj",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuorvaneHostProject version=\"1\">\n"
             "  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>\n</QuorvaneHostProject>\n");
    ws.Write("src\\quick.c", "int quick;\n");
    ASSERT_EQ(ws.Run({"config", "add", "Debug"}).exitCode, 0);
    ASSERT_EQ(ws.Run({"group", "add", "Drivers"}).exitCode, 0);
    ASSERT_EQ(ws.Run({"file", "add", "src/quick.c"}).exitCode, 0);
    before = ws.Read("p.qvproj");
  }

  // Starts qvhost settings with args and waits for its sheet.
  HWND Open(const std::vector<std::string>& args, const std::string& title) {
    std::vector<std::string> all = {"settings"};
    all.insert(all.end(), args.begin(), args.end());
    ws.Start(all);
    HWND sheet = WaitWindow(ws.ProcessId(), title);
    if (!sheet) ADD_FAILURE() << "no sheet \"" << title << "\"; output: " << ws.PartialOutput();
    return sheet;
  }

  Workspace ws;
  std::string before;
};

TEST_F(SettingsTest, CancelOnTheConfigurationLeavesTheProjectFileAlone) {
  HWND sheet = Open({}, ConfigurationSheetTitle());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(SendTo(reinterpret_cast<HWND>(SendTo(sheet, PSM_GETTABCONTROL)), TCM_GETITEMCOUNT), 9);
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("without a change"), std::string::npos) << r.out;
  EXPECT_EQ(ws.Read("p.qvproj"), before);
}

TEST_F(SettingsTest, ExcludingAFileIsSaved) {
  HWND sheet = Open({"--file", "src/quick.c"}, PluginText("文件配置", "File Setting"));
  ASSERT_NE(sheet, nullptr);
  HWND box = GetDlgItem(CurrentPage(sheet), kIncludeBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(SendTo(box, BM_GETCHECK), BST_INDETERMINATE);
  SendTo(box, BM_CLICK);  // as the parent -> not built
  QvhostResult r = Close(ws, sheet, PSBTN_OK);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("changed the settings of file src\\quick.c"), std::string::npos) << r.out;
  std::string saved = ws.Read("p.qvproj");
  EXPECT_NE(saved.find("<FileConfig Name=\"Debug\" incBuild=\"0\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("LocalConfigure=\"1\""), std::string::npos) << saved;
}

TEST_F(SettingsTest, ApplyThenCancelKeepsWhatWasApplied) {
  HWND sheet = Open({"--file", "src/quick.c"}, PluginText("文件配置", "File Setting"));
  ASSERT_NE(sheet, nullptr);
  SendTo(GetDlgItem(CurrentPage(sheet), kIncludeBox), BM_CLICK);
  SendTo(sheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW);
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("kept the settings applied to file src\\quick.c"), std::string::npos) << r.out;
  EXPECT_NE(ws.Read("p.qvproj").find("<FileConfig Name=\"Debug\" incBuild=\"0\""), std::string::npos);
}

TEST_F(SettingsTest, CancelOnAFileRemovesItsTemporarySetting) {
  HWND sheet = Open({"--file", "src/quick.c"}, PluginText("文件配置", "File Setting"));
  ASSERT_NE(sheet, nullptr);
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ws.Read("p.qvproj"), before);
}

TEST_F(SettingsTest, GroupSheetHasThreeTabs) {
  HWND sheet = Open({"--group", "Drivers"}, PluginText("组配置", "Group Setting"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(SendTo(reinterpret_cast<HWND>(SendTo(sheet, PSM_GETTABCONTROL)), TCM_GETITEMCOUNT), 3);
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ws.Read("p.qvproj"), before);
}

// The plug-in's request to open a file in the host's editor reaches the main window.
TEST_F(SettingsTest, MainWindowPrintsTheFileAnEditorRequestNames) {
  HWND sheet = Open({}, ConfigurationSheetTitle());
  ASSERT_NE(sheet, nullptr);
  HWND main = GetWindow(sheet, GW_OWNER);
  ASSERT_NE(main, nullptr) << "the sheet has no owner";
  char className[64] = "";
  GetClassNameA(main, className, sizeof className);
  EXPECT_STREQ(className, "QvhostMainWindow");
  EXPECT_FALSE(IsWindowVisible(main));
  uint8_t block[kHostEditorBlockSize];
  EncodeHostEditorBlock("C:\\work\\config\\generic.icf", block);
  COPYDATASTRUCT data = {kHostEditorBlockType, sizeof block, block};
  EXPECT_EQ(SendTo(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
  // A block of the full size without a terminator is read no further than its end.
  std::string full(kHostEditorBlockSize, 'x');
  EncodeHostEditorBlock(full, block);
  SendTo(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("would open: C:\\work\\config\\generic.icf\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("would open: " + full + "\n"), std::string::npos) << r.out;
}

// The plug-in's own message shows over the main window; qvhost refuses once it was answered.
TEST_F(SettingsTest, AConfigurationWithoutGeneralSettingsIsReportedCorrupt) {
  std::string text = before;
  size_t at = text.find("<IAR_GENERAL");
  ASSERT_NE(at, std::string::npos);
  text.erase(at, text.find("/>", at) + 2 - at);
  ws.Write("p.qvproj", text);
  ws.Start({"settings"});
  HWND box = WaitWindow(ws.ProcessId(), "IAR for ARM Setting");
  ASSERT_NE(box, nullptr) << ws.PartialOutput();
  char message[256] = "";
  GetDlgItemTextA(box, 2001, message, sizeof message);
  EXPECT_STREQ(message, PluginText("该工程不是iar-arm的工程，或工程文件已损坏！！",
                                   "This is not a iar-arm project. or the project is corrupt."));
  PostMessageA(GetDlgItem(box, 2003), BM_CLICK, 0, 0);
  QvhostResult r = ws.Wait();
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("IAR_GENERAL is missing"), std::string::npos) << r.err;
  EXPECT_EQ(ws.Read("p.qvproj"), text);
}

TEST_F(SettingsTest, UnknownFileOrGroupIsRefused) {
  for (const auto& args : {std::vector<std::string>{"settings", "--file", "nope.c"},
                           std::vector<std::string>{"settings", "--group", "Nope"},
                           std::vector<std::string>{"settings", "--file", "src/quick.c", "--group", "Drivers"}}) {
    QvhostResult r = ws.Run(args);
    EXPECT_EQ(r.exitCode, 2) << args[1];
    EXPECT_FALSE(r.err.empty());
  }
  EXPECT_EQ(ws.Read("p.qvproj"), before);
}

// Without a display: settings_without_display.sh.

}  // namespace
