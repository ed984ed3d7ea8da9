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
#include "support/MessageBoxResponder.h"

namespace {

const int kIncludeBox = 1121;

// Presses a sheet button and waits for qvhost to end.
QvhostResult Close(Workspace& ws, HWND sheet, int button) {
  return ws.CloseSheet(sheet, button, "the sheet's button " + std::to_string(button));
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ws.WriteEmptyProject();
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
    HWND sheet = WaitProcessWindow(ws.ProcessId(), title);
    if (!sheet) ADD_FAILURE() << "no sheet \"" << title << "\"; output: " << ws.PartialOutput();
    return sheet;
  }

  Workspace ws;
  std::string before;
};

TEST_F(SettingsTest, CancelOnTheConfigurationLeavesTheProjectFileAlone) {
  HWND sheet = Open({}, ConfigurationSheetTitle());
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(SendWithin(reinterpret_cast<HWND>(SendWithin(sheet, PSM_GETTABCONTROL)), TCM_GETITEMCOUNT), 9);
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("without a change"), std::string::npos) << r.out;
  EXPECT_EQ(ws.Read("p.qvproj"), before);
}

TEST_F(SettingsTest, ExcludingAFileIsSaved) {
  HWND sheet = Open({"--file", "src/quick.c"}, std::string(PluginText("文件配置", "File Setting")) + " - quick.c \"Debug\"");
  ASSERT_NE(sheet, nullptr);
  HWND box = GetDlgItem(SheetPage(sheet), kIncludeBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(SendWithin(box, BM_GETCHECK), BST_INDETERMINATE);
  SendWithin(box, BM_CLICK);  // as the parent -> not built
  QvhostResult r = Close(ws, sheet, PSBTN_OK);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("changed the settings of file src\\quick.c"), std::string::npos) << r.out;
  std::string saved = ws.Read("p.qvproj");
  EXPECT_NE(saved.find("<FileConfig Name=\"Debug\" incBuild=\"0\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("LocalConfigure=\"1\""), std::string::npos) << saved;
}

TEST_F(SettingsTest, ApplyThenCancelKeepsWhatWasApplied) {
  HWND sheet = Open({"--file", "src/quick.c"}, std::string(PluginText("文件配置", "File Setting")) + " - quick.c \"Debug\"");
  ASSERT_NE(sheet, nullptr);
  SendWithin(GetDlgItem(SheetPage(sheet), kIncludeBox), BM_CLICK);
  SendWithin(sheet, PSM_PRESSBUTTON, PSBTN_APPLYNOW);
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("kept the settings applied to file src\\quick.c"), std::string::npos) << r.out;
  EXPECT_NE(ws.Read("p.qvproj").find("<FileConfig Name=\"Debug\" incBuild=\"0\""), std::string::npos);
}

TEST_F(SettingsTest, CancelOnAFileRemovesItsTemporarySetting) {
  HWND sheet = Open({"--file", "src/quick.c"}, std::string(PluginText("文件配置", "File Setting")) + " - quick.c \"Debug\"");
  ASSERT_NE(sheet, nullptr);
  QvhostResult r = Close(ws, sheet, PSBTN_CANCEL);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ws.Read("p.qvproj"), before);
}

TEST_F(SettingsTest, GroupSheetHasThreeTabs) {
  HWND sheet = Open({"--group", "Drivers"}, std::string(PluginText("组配置", "Group Setting")) + " - Drivers \"Debug\"");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(SendWithin(reinterpret_cast<HWND>(SendWithin(sheet, PSM_GETTABCONTROL)), TCM_GETITEMCOUNT), 3);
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
  EXPECT_EQ(SendWithin(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
  // A block of the full size without a terminator is read no further than its end.
  std::string full(kHostEditorBlockSize, 'x');
  EncodeHostEditorBlock(full, block);
  SendWithin(main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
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
  HWND box = WaitProcessWindow(ws.ProcessId(), kMessageBoxCaption);
  ASSERT_NE(box, nullptr) << ws.PartialOutput();
  char message[256] = "";
  GetDlgItemTextA(box, 2001, message, sizeof message);
  EXPECT_STREQ(message, PluginText("该工程不是iar-arm的工程，或工程文件已损坏！！",
                                   "This is not a iar-arm project. or the project is corrupt."));
  PostMessageA(GetDlgItem(box, kMessageBoxOk), BM_CLICK, 0, 0);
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

// OK on a sheet where nothing was changed says that OK was pressed and nothing changed, not that
// something was cancelled.
TEST_F(SettingsTest, OkWithoutAChangeSaysWhatOkDid) {
  for (const auto& args : {std::vector<std::string>{"--file", "src/quick.c"}, std::vector<std::string>{}}) {
    bool file = !args.empty();
    HWND sheet = Open(args, file ? std::string(PluginText("文件配置", "File Setting")) + " - quick.c \"Debug\"" : ConfigurationSheetTitle());
    ASSERT_NE(sheet, nullptr);
    QvhostResult r = Close(ws, sheet, PSBTN_OK);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("with OK"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("cancel"), std::string::npos) << r.out;
  }
}

// A file whose FileType names no kind with settings (header, garbage, negative, empty, huge)
// opens nothing and says so; the project file stays as it was.
TEST_F(SettingsTest, AFileWithoutSettingsIsRefusedWithItsReason) {
  const std::string typed = "FileType=\"1\"";
  size_t at = before.find(typed);
  ASSERT_NE(at, std::string::npos) << before;
  for (const char* type : {"4", "abc", "-1", "", "99999999999999999999", "7"}) {
    std::string text = before;
    text.replace(at, typed.size(), std::string("FileType=\"") + type + "\"");
    ws.Write("p.qvproj", text);
    QvhostResult r = ws.Run({"settings", "--file", "src/quick.c"});
    EXPECT_EQ(r.exitCode, 2) << type;
    EXPECT_NE(r.err.find("file src\\quick.c has no settings to edit"), std::string::npos) << type << ": " << r.err;
    EXPECT_EQ(ws.Read("p.qvproj"), text) << type;
  }
}

// Without a display: settings_without_display.sh.

}  // namespace
