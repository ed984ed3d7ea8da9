// qvhost settings on the linker page: "编辑…" asks the host's main window to open the
// configuration file, and qvhost says which file it would open.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "Qvhost.h"
#include "ui/resources/LinkerPage.h"

namespace {

const DWORD kTimeoutMs = 30000;
const int kLinkerTab = 7;
const std::string kTitle = ConfigurationSheetTitle();

struct Search {
  DWORD pid;
  std::string title;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND w, LPARAM l) {
  Search* s = reinterpret_cast<Search*>(l);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char text[256] = "";
  GetWindowTextA(w, text, sizeof text);
  if (pid != s->pid || !IsWindowVisible(w) || s->title != text) return TRUE;
  s->found = w;
  return FALSE;
}

HWND WaitWindow(DWORD pid, const std::string& title) {
  for (DWORD start = GetTickCount(); GetTickCount() - start < kTimeoutMs; Sleep(50)) {
    Search s = {pid, title, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&s));
    if (s.found) return s.found;
  }
  return nullptr;
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  DWORD_PTR result = 0;
  SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs, &result);
  return static_cast<LRESULT>(result);
}

std::string TextOf(HWND window) {
  char text[1024] = "";
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      kTimeoutMs, nullptr);
  return text;
}

// Cancels the sheet and waits for qvhost to end.
QvhostResult Cancel(Workspace& ws, HWND sheet) {
  PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, ws.ProcessId());
  bool ended = false;
  for (DWORD start = GetTickCount(); process && !ended && GetTickCount() - start < kTimeoutMs;) {
    PostMessageA(sheet, WM_NULL, 0, 0);  // the modal loop leaves when its GetMessage returns
    ended = WaitForSingleObject(process, 100) == WAIT_OBJECT_0;
  }
  if (process) CloseHandle(process);
  if (!ended) {
    ADD_FAILURE() << "qvhost did not end after Cancel";
    ws.Kill();
  }
  return ws.Wait();
}

// The IAR_Linker element of a saved project file, "" when there is none.
std::string LinkerSection(const std::string& file) {
  size_t at = file.find("<IAR_Linker ");
  return at == std::string::npos ? std::string() : file.substr(at, file.find("/>", at) + 2 - at);
}

TEST(LinkerSettings, EditPrintsTheConfigurationFileQvhostWouldOpen) {
  Workspace ws;
  ws.Write("p.qvproj",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuorvaneHostProject version=\"1\">\n"
           "  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>\n</QuorvaneHostProject>\n");
  ASSERT_TRUE(ws.RecordToolchain());
  ASSERT_EQ(ws.Run({"config", "add", "Debug"}).exitCode, 0);
  ws.Write("cfg\\board.icf", "define symbol __ICFEDIT_intvec_start__ = 0x0;\n");
  std::string before = LinkerSection(ws.Read("p.qvproj"));
  ASSERT_FALSE(before.empty());

  ws.Start({"settings"});
  HWND sheet = WaitWindow(ws.ProcessId(), kTitle);
  ASSERT_NE(sheet, nullptr) << ws.PartialOutput();
  SendTo(sheet, PSM_SETCURSEL, kLinkerTab);
  HWND page = reinterpret_cast<HWND>(SendTo(sheet, PSM_GETCURRENTPAGEHWND));
  HWND edit = GetDlgItem(page, IDC_LINK_CONFIG_EDIT), field = GetDlgItem(page, IDC_LINK_CONFIG);
  ASSERT_TRUE(edit && field) << "no linker page";
  // The configuration's own file, in the toolkit; then a file of the project, typed in.
  SendTo(edit, BM_CLICK);
  std::string board = ws.Path("cfg\\board.icf");
  SendTo(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(board.c_str()));
  std::string shown = TextOf(field);
  SendTo(edit, BM_CLICK);
  QvhostResult r = Cancel(ws, sheet);

  EXPECT_EQ(shown, "$PROJ_DIR$cfg\\board.icf");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(CountLines(r.out, "would open: "), 2) << r.out;
  EXPECT_NE(r.out.find("\\ARM\\CONFIG\\generic.icf\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("would open: " + board + "\n"), std::string::npos) << r.out;
  EXPECT_EQ(LinkerSection(ws.Read("p.qvproj")), before);
}

}  // namespace
