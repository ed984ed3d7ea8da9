#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <prsht.h>
#include <shlobj.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TestDialogs.h"
#include "support/TempDir.h"
#include "ui/support/UiDriver.h"
#include "ui/window/Controls.h"
#include "ui/window/Dialog.h"
#include "ui/window/PropertyPage.h"
#include "ui/window/Subclass.h"

namespace {

// A dialog that records what its typed handlers saw.
class RecordingDialog : public CDialog {
 public:
  std::vector<std::string> events;

 protected:
  bool OnInit() override {
    events.push_back(initialising_ ? "init (initialising)" : "init");
    CComboBox combo(Item(IDC_TEST_COMBO).hwnd);
    combo.Add("first");
    combo.Add("second");
    combo.SetCurSel(0);
    Item(IDC_TEST_EDIT).SetText("filled while initialising");  // its EN_CHANGE is ignored
    return true;
  }
  bool OnCommand(int code, int id, HWND) override {
    if (id == IDC_TEST_EDIT && code == EN_CHANGE) {
      if (!initialising_) events.push_back("edit " + Item(IDC_TEST_EDIT).GetText());
      return true;
    }
    if (id == IDC_TEST_BOX && code == BN_CLICKED) {
      events.push_back("box " + std::to_string(CButton(Item(IDC_TEST_BOX).hwnd).GetCheck()));
      return true;
    }
    if (id == IDC_TEST_COMBO && code == CBN_SELCHANGE) {
      CComboBox combo(Item(IDC_TEST_COMBO).hwnd);
      events.push_back("combo " + combo.ItemText(combo.GetCurSel()));
      return true;
    }
    if (id == IDC_TEST_THROW) throw std::runtime_error("handler failed");
    if (id == IDOK) {
      EndDialog(7);
      return true;
    }
    return false;
  }
  void OnDestroy() override { events.push_back("destroy"); }
};

TEST(WindowLayer, DialogDispatchesTypedHandlersAndSurvivesAThrowingHandler) {
  RecordingDialog dialog;
  UiDriver driver([](UiDriver& d) {
    HWND w = d.WaitWindow("Window layer test");
    d.Expect(d.Text(d.NeedLabel(w, "名称:")) == "filled while initialising", "the edit follows its label");
    d.SetEditText(d.NeedId(w, IDC_TEST_EDIT), "typed");
    HWND box = d.NeedCaption(w, "三态");
    for (int i = 0; i < 3; ++i) d.Click(box);
    d.SelectCombo(d.NeedLabel(w, "Kind:"), 1);
    d.Click(d.NeedCaption(w, "Throw"));
    d.Click(d.NeedCaption(w, "OK"));
    d.WaitGone(w);
  });
  INT_PTR result = dialog.DoModal(nullptr, IDD_TEST_DIALOG);
  ASSERT_TRUE(driver.Finish());
  EXPECT_EQ(result, 7);
  EXPECT_EQ(dialog.hwnd(), nullptr);
  // An automatic three-state box cycles checked, indeterminate, unchecked.
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"init (initialising)", "edit typed", "box 1", "box 2",
                                                     "box 0", "combo second", "destroy"}));
}

TEST(WindowLayer, ControlWrappersReadWhatTheySet) {
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  CButton box(CreateWindowExA(0, "BUTTON", "b", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 50, 20, parent, nullptr,
                              nullptr, nullptr));
  box.SetThreeState(true);
  EXPECT_EQ(GetWindowLongA(box.hwnd, GWL_STYLE) & 0x0F, BS_AUTO3STATE);
  for (int state : {2, 1, 0}) {
    box.SetCheck(state);
    EXPECT_EQ(box.GetCheck(), state);
  }
  CListBox list(CreateWindowExA(0, "LISTBOX", "", WS_CHILD, 0, 0, 100, 100, parent, nullptr, nullptr, nullptr));
  list.Add("a");
  list.Add("c");
  list.Insert(1, "b");
  list.SetItemData(2, 0x45424558);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ItemText(1), "b");
  EXPECT_EQ(list.ItemData(2), 0x45424558);
  list.Delete(0);
  EXPECT_EQ(list.ItemText(0), "b");
  EXPECT_EQ(list.ItemText(5), "");
  CListView view(CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT, 0, 0, 200, 100, parent, nullptr,
                                 nullptr, nullptr));
  view.InsertColumn(0, "Name", 80);
  view.InsertColumn(1, "Start", 80);
  std::string longText(1000, 'x');
  view.InsertItem(0, "ROM");
  view.SetItemText(0, 1, longText);
  view.Select(0);
  EXPECT_EQ(view.ItemText(0, 0), "ROM");
  EXPECT_EQ(view.ItemText(0, 1), longText);
  EXPECT_EQ(view.Selected(), 0);
  DestroyWindow(parent);
}

// A page that records its sheet notifications.
class RecordingPage : public CPropertyPage {
 public:
  RecordingPage(const std::string& caption, std::vector<std::string>& events)
      : CPropertyPage(IDD_TEST_PAGE, caption), events_(events) {}
  bool refuseKillActive = false;

 protected:
  bool OnInit() override {
    Item(IDC_TEST_PAGEEDIT).SetText(Caption());
    return true;
  }
  bool OnCommand(int code, int id, HWND) override {
    if (id == IDC_TEST_PAGEEDIT && code == EN_CHANGE && !initialising_) SetModified();
    return false;
  }
  bool OnSetActive() override { return Log("active"), true; }
  bool OnKillActive() override { return Log("kill"), !refuseKillActive; }
  bool OnApply() override { return Log("apply"), true; }
  void OnDefault() override { Log("default"); }
  void OnReset() override { Log("reset"); }

 private:
  void Log(const char* what) { events_.push_back(Caption() + " " + what); }
  std::vector<std::string>& events_;
};

INT_PTR RunSheet(std::vector<RecordingPage*> pages, const char* title) {
  std::vector<PROPSHEETPAGEA> described;
  for (RecordingPage* p : pages) described.push_back(p->Describe());
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
  header.pszCaption = title;
  header.nPages = static_cast<UINT>(described.size());
  header.ppsp = described.data();
  return PropertySheetA(&header);
}

TEST(WindowLayer, PropertyPagesReceiveTheSheetsNotifications) {
  std::vector<std::string> events;
  RecordingPage first("第一", events), second("Second", events);
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow("Layer sheet");
    d.Expect(d.TabCaptions(sheet) == std::vector<std::string>{"第一", "Second"}, "tab captions");
    d.SelectTab(sheet, 1);
    d.Expect(d.Text(d.NeedId(d.CurrentPage(sheet), IDC_TEST_PAGEEDIT)) == "Second", "second page shown");
    d.Send(d.CurrentPage(sheet), kDefaultMessage);
    d.SetEditText(d.NeedId(d.CurrentPage(sheet), IDC_TEST_PAGEEDIT), "changed");
    d.PressButton(sheet, kSheetApply);  // enabled by SetModified
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  RunSheet({&first, &second}, "Layer sheet");
  ASSERT_TRUE(driver.Finish());
  EXPECT_EQ(events, (std::vector<std::string>{"第一 active", "第一 kill", "Second active", "Second default",
                                              "Second kill", "第一 apply", "Second apply",
                                              // the sheet reactivates the current page after Apply
                                              "Second active", "第一 reset",
                                              "Second reset"}));
}

TEST(WindowLayer, APageRefusingToLoseFocusKeepsItsTab) {
  std::vector<std::string> events;
  RecordingPage first("One", events), second("Two", events);
  first.refuseKillActive = true;
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow("Refusing sheet");
    HWND page = d.CurrentPage(sheet);
    d.Send(sheet, PSM_SETCURSEL, 1);
    d.Expect(d.CurrentPage(sheet) == page, "the first page stays");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  RunSheet({&first, &second}, "Refusing sheet");
  ASSERT_TRUE(driver.Finish());
}

TEST(WindowLayer, ATimeoutFailsTheTestAndTearsTheDialogDown) {
  RecordingDialog dialog;
  INT_PTR result = 0;
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver([](UiDriver& d) {
          d.WaitWindow("Window layer test");
          d.WaitWindow("a window nobody opens");
        }, 500);
        result = dialog.DoModal(nullptr, IDD_TEST_DIALOG);
        driver.Finish();
      },
      "a window nobody opens");
  EXPECT_NE(result, 7);
  EXPECT_EQ(dialog.hwnd(), nullptr);
}

TEST(WindowLayer, DriverAnswersTheFileDialogAndTheFolderChooser) {
  TempDir dir;
  std::string file = dir.Write("pick me.txt", "x");
  std::string folder = dir.path() + "sub";
  CreateDirectoryA(folder.c_str(), nullptr);

  char chosen[MAX_PATH] = "";
  UiDriver fileDriver([&](UiDriver& d) { d.AnswerFileDialog(file); });
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  ofn.lpstrFile = chosen;
  ofn.nMaxFile = sizeof chosen;
  ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  BOOL picked = GetOpenFileNameA(&ofn);
  ASSERT_TRUE(fileDriver.Finish());
  EXPECT_TRUE(picked);
  EXPECT_STRCASEEQ(chosen, file.c_str());

  UiDriver folderDriver([&](UiDriver& d) { d.AnswerFolderChooser(folder); });
  BROWSEINFOA info = {};
  char display[MAX_PATH] = "";
  info.pszDisplayName = display;
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  LPITEMIDLIST item = SHBrowseForFolderA(&info);
  ASSERT_TRUE(folderDriver.Finish());
  ASSERT_NE(item, nullptr);
  char path[MAX_PATH] = "";
  SHGetPathFromIDListA(item, path);
  CoTaskMemFree(item);
  EXPECT_STRCASEEQ(path, folder.c_str());
}

// A subclassed static control: answers WM_USER + 1, throws at WM_USER + 2, records its unhooking.
class RecordingSubclass : private CSubclass {
 public:
  bool Attach(HWND window) { return Hook(window); }
  int unhooked = 0;

 private:
  bool OnHookedMessage(HWND, UINT message, WPARAM, LPARAM, LRESULT& result) override {
    if (message == WM_USER + 1) {
      result = 42;
      return true;
    }
    if (message == WM_USER + 2) throw std::runtime_error("subclass handler failed");
    return false;
  }
  void OnUnhooked() override { ++unhooked; }
};

TEST(WindowLayer, SubclassAnswersCatchesAThrowingHandlerAndUnhooksAtDestruction) {
  HWND window = CreateWindowExA(0, "STATIC", "own text", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  RecordingSubclass subclass;
  ASSERT_TRUE(subclass.Attach(window));
  EXPECT_EQ(SendMessageA(window, WM_USER + 1, 0, 0), 42);
  // The exception stays inside the procedure; the window's own procedure answers instead.
  EXPECT_EQ(SendMessageA(window, WM_USER + 2, 0, 0), 0);
  char text[16] = "";
  GetWindowTextA(window, text, sizeof text);  // messages not handled reach the control itself
  EXPECT_STREQ(text, "own text");
  EXPECT_EQ(subclass.unhooked, 0);
  DestroyWindow(window);
  EXPECT_EQ(subclass.unhooked, 1);
}

}  // namespace
