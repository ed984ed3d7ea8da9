// qvhost settings on the linker page: "编辑…" asks the host's main window to open the
// configuration file, and qvhost says which file it would open.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "Qvhost.h"
#include "ui/resources/LinkerPageIds.h"

namespace {

const int kLinkerTab = 7;
const std::string kTitle = ConfigurationSheetTitle();

// The IAR_Linker element of a saved project file, "" when there is none.
std::string LinkerSection(const std::string& file) {
  size_t at = file.find("<IAR_Linker ");
  return at == std::string::npos ? std::string() : file.substr(at, file.find("/>", at) + 2 - at);
}

TEST(LinkerSettings, EditPrintsTheConfigurationFileQvhostWouldOpen) {
  Workspace ws;
  ws.WriteEmptyProject();
  ASSERT_TRUE(ws.RecordToolchain());
  ASSERT_EQ(ws.Run({"config", "add", "Debug"}).exitCode, 0);
  ws.Write("cfg\\board.icf", "define symbol __ICFEDIT_intvec_start__ = 0x0;\n");
  std::string before = LinkerSection(ws.Read("p.qvproj"));
  ASSERT_FALSE(before.empty());

  ws.Start({"settings"});
  HWND sheet = WaitProcessWindow(ws.ProcessId(), kTitle);
  ASSERT_NE(sheet, nullptr) << ws.PartialOutput();
  SendWithin(sheet, PSM_SETCURSEL, kLinkerTab);
  HWND page = SheetPage(sheet);
  HWND edit = GetDlgItem(page, IDC_LINK_CONFIG_EDIT), field = GetDlgItem(page, IDC_LINK_CONFIG);
  ASSERT_TRUE(edit && field) << "no linker page";
  // The configuration's own file, in the toolkit; then a file of the project, typed in.
  SendWithin(edit, BM_CLICK);
  std::string board = ws.Path("cfg\\board.icf");
  SendWithin(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(board.c_str()));
  std::string shown = WindowTextOf(field);
  SendWithin(edit, BM_CLICK);
  QvhostResult r = ws.CloseSheet(sheet, PSBTN_CANCEL, "Cancel");

  EXPECT_EQ(shown, "$PROJ_DIR$\\cfg\\board.icf");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(CountLines(r.out, "would open: "), 2) << r.out;
  EXPECT_NE(r.out.find("\\ARM\\CONFIG\\generic.icf\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("would open: " + board + "\n"), std::string::npos) << r.out;
  EXPECT_EQ(LinkerSection(ws.Read("p.qvproj")), before);
}

}  // namespace
