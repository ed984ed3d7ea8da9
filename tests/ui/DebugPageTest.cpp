// The debug page through the real sheet: the panels, the storage list, the driver list over the
// user's registry and ConfigXDI through the simulator stand-ins. These tests share the registry's
// driver lists with the debug suite and hold its lock (tests/ui/CMakeLists.txt).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SheetFixture.h"
#include "project/Language.h"
#include "support/DriverLists.h"
#include "support/MessageBoxResponder.h"
#include "ui/pages/ShownValue.h"

namespace {

// Control ids of the page and its panels.
const int kSimRadio = 1024, kHwRadio = 1025;
const int kSimRunToMain = 1135, kSimScript = 1137, kStorageList = 1050;
const int kHwDownload = 1012, kDriverPath = 1017, kDriverList = 1142;
const int kAdd = 1020, kDelete = 1021, kConfigure = 1022;
const int kMenuAdd = 0x8101, kMenuDelete = 0x8102;
// The stand-in's options dialog.
const int kXdiOptions = 1001, kXdiDriver = 1002, kXdiConfig = 1003;

void RegisterDriver(int type, const std::string& name, const std::string& path) {
  HKEY key = nullptr;
  ASSERT_EQ(CreateDriverListKey(type, &key), ERROR_SUCCESS);
  SetStringBytes(key, name, path + '\0');
  RegCloseKey(key);
}

// The values of a list as name=data pairs in the registry's order.
std::string ListValues(int type) { return DriverListText(ReadDriverList(type)); }

std::string Groups(int count) {
  std::string text;
  char group[64];
  for (int i = 0; i < count; ++i) {
    snprintf(group, sizeof group, "(1,0x%08X,0x00000100,c:\\m%d.bin,0)", 0x20000000 + i * 0x100, i);
    text += group;
  }
  return text;
}

int Rows(UiDriver& d, HWND list) { return static_cast<int>(d.Send(list, LVM_GETITEMCOUNT)); }

std::string CellText(UiDriver& d, HWND list, int row, int column) {
  char text[1200] = "";
  LVITEMA item = {};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  d.Send(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
  return text;
}

// A notification of the list to its panel, as a click of the mouse at a point of the list.
void NotifyList(UiDriver& d, HWND list, UINT code, int row, POINT point) {
  NMITEMACTIVATE n = {};
  n.hdr.hwndFrom = list;
  n.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
  n.hdr.code = code;
  n.iItem = row;
  n.ptAction = point;
  d.Send(GetParent(list), WM_NOTIFY, n.hdr.idFrom, reinterpret_cast<LPARAM>(&n));
}

POINT CellCentre(UiDriver& d, HWND list, int row, int column) {
  RECT r = {};
  r.top = column;
  r.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
  d.Send(list, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

HWND VisibleChild(HWND parent, const char* className) {
  for (HWND w = FindWindowExA(parent, nullptr, className, nullptr); w; w = FindWindowExA(parent, w, className, nullptr))
    if (IsWindowVisible(w)) return w;
  return nullptr;
}

class DebugPageTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    ClearDriverLists();
    // The project and the simulator folder the ConfigXDI block is built from.
    host.simFolder = std::string(OSTREVIN_STAGE_DIR) + "\\sim\\";
    ASSERT_EQ(host.Initialize("C:\\p\\demo.prj"), 1);
    host.plugin->SetActiveConfiguration(host.root, "Debug");
    debug = config->FirstChild("IAR_Debug");
    ASSERT_NE(debug, nullptr);
  }
  void TearDown() override {
    ClearDriverLists();
    SetEnvironmentVariableA("OSTREVIN_SARM_FILL", nullptr);
  }

  // A stand-in driver library copied to a folder on C: (the file dialog refuses Z:).
  std::string Driver(const std::string& name) {
    std::string copy = dir / (name + ".dll");
    CopyFileA((std::string(OSTREVIN_STAGE_DIR) + "\\drivers\\" + name + ".dll").c_str(), copy.c_str(), FALSE);
    return copy;
  }

  std::string Value(const char* name) const {
    return AttributeOr(debug, name, "(absent)");
  }

  CXmlElement* debug = nullptr;
};

TEST_F(DebugPageTest, DbgTypeChoosesThePanelAndApplyWritesZeroOrOne) {
  struct Case {
    const char* dbgType;  // null: absent
    bool hardware;
    bool switchPanel;     // click the other radio before OK
    const char* written;
  } const cases[] = {
      {"1", true, false, "1"},  {"0", false, false, "0"}, {nullptr, false, false, "0"},
      {"7", false, false, "0"}, {"0", false, true, "1"},  {"1", true, true, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dbgType ? c.dbgType : "absent");
    debug->ClearAttributes();
    if (c.dbgType) debug->SetAttribute("DbgType", c.dbgType);
    debug->SetAttribute("sfSIM", "0,1,(),()");
    debug->SetAttribute("hwSIM", "1,1,1,()");
    debug->SetAttribute("Drv", "(),()");
    EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
      HWND simPanel = GetParent(d.NeedId(page, kStorageList));
      HWND hwPanel = GetParent(d.NeedId(page, kDriverList));
      d.Expect(d.Check(d.NeedId(page, kHwRadio)) == (c.hardware ? 1 : 0), "hardware radio");
      d.Expect(d.Check(d.NeedId(page, kSimRadio)) == (c.hardware ? 0 : 1), "simulation radio");
      d.Expect((IsWindowVisible(hwPanel) != 0) == c.hardware, "hardware panel shown");
      d.Expect((IsWindowVisible(simPanel) != 0) == !c.hardware, "simulation panel shown");
      if (c.switchPanel) {
        d.Click(d.NeedId(page, c.hardware ? kSimRadio : kHwRadio));
        d.Expect((IsWindowVisible(hwPanel) != 0) == !c.hardware, "the other panel after the radio");
      }
      d.CloseSheet(sheet, kSheetOk);
    });
    EXPECT_EQ(Value("DbgType"), c.written);
  }
}

TEST_F(DebugPageTest, PanelOptionsAreWrittenInTheirForms) {
  debug->SetAttribute("DbgType", "0");
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    d.Click(d.NeedId(page, kSimRunToMain));
    d.SetEditText(d.NeedId(page, kSimScript), "C:\\x(2)\\init.ini");
    d.Click(d.NeedId(page, kHwRadio));
    d.Click(d.NeedId(page, kHwDownload));
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("sfSIM"), "1,1,(C:\\x<2>\\init.ini),()");
  EXPECT_EQ(Value("hwSIM"), "1,1,0,()");
  EXPECT_EQ(Value("DbgType"), "1");
  EXPECT_EQ(Value("Drv"), "(),()");  // no driver registered: kept
}

TEST_F(DebugPageTest, SizeCellStoresHexadecimalAndRefusesOtherText) {
  debug->SetAttribute("SfMem", "(0,0x20000000,0x00000100,c:\\Data.bin,1)");
  std::string refusal;
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kStorageList);
    d.Expect(Rows(d, list) == 1, "one region");
    d.Expect(CellText(d, list, 0, 2) == "0x100", "size shown as 0x%x");
    // Double-click the size cell, type 8000, Enter.
    NotifyList(d, list, NM_DBLCLK, 0, CellCentre(d, list, 0, 2));
    HWND edit = VisibleChild(list, "Edit");
    if (!edit) d.Fail("no in-place editor over the size cell");
    d.Expect(d.Text(edit) == "0x100", "the editor holds the cell's text");
    d.SetEditText(edit, "8000");
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    d.WaitUntil([&] { return !IsWindowVisible(edit); }, "the editor closes on Enter");
    d.Expect(CellText(d, list, 0, 2) == "0x8000", "size 8000 shown as 0x8000");
    // xyz is refused and the cell shows the stored value again.
    NotifyList(d, list, NM_DBLCLK, 0, CellCentre(d, list, 0, 2));
    d.SetEditText(edit, "xyz");
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
    refusal = d.AnswerMessageBox(kMessageBoxOk);
    d.WaitUntil([&] { return CellText(d, list, 0, 2) == "0x8000"; }, "the old value back in the cell");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(refusal, "Wrong Number Input!");
  EXPECT_EQ(Value("SfMem"), "(0,0x20000000,0x00008000,c:\\Data.bin,1)");
}

TEST_F(DebugPageTest, TypeAndDownloadCellsChooseFromTheirLists) {
  debug->SetAttribute("SfMem", "(0,0x00000000,0x00080000,c:\\Data.bin,1)");
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kStorageList);
    for (int column : {0, 4}) {
      NotifyList(d, list, NM_DBLCLK, 0, CellCentre(d, list, 0, column));
      HWND combo = VisibleChild(list, "ComboBox");
      if (!combo) d.Fail("no drop-down list over the cell");
      d.Expect(d.Send(combo, CB_GETCOUNT) == 2, "two choices");
      d.Send(combo, CB_SETCURSEL, 1);  // RAM, No
      d.Send(list, WM_COMMAND, MAKEWPARAM(0, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
      d.WaitUntil([&] { return !IsWindowVisible(combo); }, "the drop-down list closes");
    }
    d.Expect(CellText(d, list, 0, 0) == "RAM" && CellText(d, list, 0, 4) == "No", "cells show the choices");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("SfMem"), "(1,0x00000000,0x00080000,c:\\Data.bin,0)");
}

TEST_F(DebugPageTest, LoadFileCellTakesTheFileChosenInTheDialog) {
  debug->SetAttribute("SfMem", "(0,0x00000000,0x00080000,c:\\Data.bin,1)");
  const std::string image = dir.Write("image.bin", "\x01");
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kStorageList);
    // Posted: the file dialog runs inside the notification.
    NMITEMACTIVATE n = {};
    n.hdr.hwndFrom = list;
    n.hdr.idFrom = kStorageList;
    n.hdr.code = NM_DBLCLK;
    n.ptAction = CellCentre(d, list, 0, 3);
    PostMessageA(GetParent(list), WM_NOTIFY, kStorageList, reinterpret_cast<LPARAM>(&n));
    d.AnswerFileDialog(image);
    d.WaitUntil([&] { return CellText(d, list, 0, 3) == image; }, "the chosen file in the cell");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("SfMem"), "(0,0x00000000,0x00080000," + image + ",1)");
}

TEST_F(DebugPageTest, The33rdRegionIsRefusedWhileAHandWrittenMapOf40ShowsAll) {
  debug->SetAttribute("SfMem", Groups(31).c_str());
  std::string refusal;
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kStorageList);
    d.Expect(Rows(d, list) == 31, "31 regions");
    // A double-click outside the cells adds the 32nd region; ADD then refuses the 33rd.
    NotifyList(d, list, NM_DBLCLK, -1, POINT{2, 2000});
    d.Expect(Rows(d, list) == 32, "32 regions after the double-click");
    d.Expect(CellText(d, list, 31, 1) == "0x20000000" && CellText(d, list, 31, 3) == "c:\\Data.bin",
             "the new region");
    PostMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(kMenuAdd, 0), 0);
    refusal = d.AnswerMessageBox(kMessageBoxOk);
    d.Expect(Rows(d, list) == 32, "still 32 regions");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(refusal, "Too much definitions of storage, please merge them!");
  EXPECT_EQ(Value("SfMem"), Groups(31) + "(0,0x20000000,0x00008000,c:\\Data.bin,1)");

  const std::string forty = Groups(40);
  debug->SetAttribute("SfMem", forty.c_str());
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kStorageList);
    d.Expect(Rows(d, list) == 40, "all 40 hand-written regions shown");
    d.Expect(CellText(d, list, 39, 3) == "c:\\m39.bin", "the last of them");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("SfMem"), forty);
}

TEST_F(DebugPageTest, DeleteRemovesTheSelectedRegionOnly) {
  debug->SetAttribute("SfMem", Groups(3).c_str());
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kStorageList);
    HWND panel = GetParent(list);
    d.Send(panel, WM_COMMAND, MAKEWPARAM(kMenuDelete, 0), 0);
    d.Expect(Rows(d, list) == 3, "no selection, nothing deleted");
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    d.Send(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    d.Send(panel, WM_COMMAND, MAKEWPARAM(kMenuDelete, 0), 0);
    d.Expect(Rows(d, list) == 2 && CellText(d, list, 1, 3) == "c:\\m2.bin", "the middle region deleted");
    // The Delete key in the list does the same.
    d.Send(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
    NMLVKEYDOWN key = {};
    key.hdr.hwndFrom = list;
    key.hdr.idFrom = kStorageList;
    key.hdr.code = LVN_KEYDOWN;
    key.wVKey = VK_DELETE;
    d.Send(panel, WM_NOTIFY, kStorageList, reinterpret_cast<LPARAM>(&key));
    d.Expect(Rows(d, list) == 1 && CellText(d, list, 0, 3) == "c:\\m2.bin", "the first region deleted");
    d.CloseSheet(sheet, kSheetOk);
  });
  char group[64];
  snprintf(group, sizeof group, "(1,0x%08X,0x00000100,c:\\m2.bin,0)", 0x20000200);
  EXPECT_EQ(Value("SfMem"), group);
}

TEST_F(DebugPageTest, BadValuesOpenThePageAndReachNothingOnCancel) {
  debug->SetAttribute("DbgType", "1");
  debug->SetAttribute("SfMem", (Groups(3000) + "(x)(1,0x1,0x2,,0)((((").c_str());
  debug->SetAttribute("Drv", "JDI 0 C:\\drivers\\jtag.dll");
  debug->SetAttribute("hwSIM", std::string(20000, '(').c_str());
  debug->SetAttribute("sfSIM", ("1,0,(" + std::string(5000, 'p') + "),()").c_str());
  RegisterDriver(1, "0", Driver("JdiDriver"));
  std::string before = SubtreeText(host.root);
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    d.Expect(d.Send(d.NeedId(page, kDriverList), LVM_GETITEMCOUNT) == 1, "the registered driver listed");
    d.Click(d.NeedId(page, kSimRadio));
    d.Expect(Rows(d, d.NeedId(page, kStorageList)) == 3000, "every group that parses shown");
    d.Expect(d.Text(d.NeedId(page, kSimScript)) == ShownText(std::string(5000, 'p')), "the long script path's start shown");
    d.CloseSheet(sheet, kSheetCancel);
  });
  EXPECT_EQ(SubtreeText(host.root), before);
}

TEST_F(DebugPageTest, DeletingTheLastDriverWritesNoDriver) {
  const std::string jdi = Driver("JdiDriver");
  RegisterDriver(1, "0", jdi);
  debug->SetAttribute("DbgType", "1");
  debug->SetAttribute("Drv", ("(JDI 0),(" + jdi + ")").c_str());
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kDriverList);
    d.Expect(Rows(d, list) == 1, "one driver listed");
    d.Expect(CellText(d, list, 0, 0) == "JDI" && CellText(d, list, 0, 1) == jdi, "its type and path");
    d.Expect(d.Text(d.NeedId(page, kDriverPath)) == jdi, "the chosen driver's path shown");
    d.Click(d.NeedId(page, kDelete));
    d.Expect(Rows(d, list) == 0, "no driver left");
    d.Expect(d.Text(d.NeedId(page, kDriverPath)).empty(), "no driver path");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("Drv"), "(),()");
  EXPECT_EQ(ListValues(1), "");
}

TEST_F(DebugPageTest, AddRegistersDriversAndRefusesALibraryWithoutTheEntryNames) {
  const std::string plain = Driver("PlainLibrary"), failing = Driver("FailingDriver"), agdi = Driver("AgdiDriver");
  debug->SetAttribute("DbgType", "1");
  std::string refusal, failingRefusal;
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kDriverList);
    d.Click(d.NeedId(page, kAdd));
    d.AnswerFileDialog(plain);
    refusal = d.AnswerMessageBox(kMessageBoxOk);
    d.Expect(Rows(d, list) == 0, "nothing registered for the plain library");
    // A library whose start-up fails cannot tell its kind either.
    d.Click(d.NeedId(page, kAdd));
    d.AnswerFileDialog(failing);
    failingRefusal = d.AnswerMessageBox(kMessageBoxOk);
    d.Expect(Rows(d, list) == 0, "nothing registered for the failing library");
    d.Click(d.NeedId(page, kAdd));
    d.AnswerFileDialog(agdi);
    d.WaitUntil([&] { return Rows(d, list) == 1; }, "the AGDI driver listed");
    d.Expect(CellText(d, list, 0, 0) == "AGDI", "listed as AGDI");
    d.Expect(d.Text(d.NeedId(page, kDriverPath)) == agdi, "and chosen");
    d.CloseSheet(sheet, kSheetCancel);
  });
  EXPECT_EQ(refusal, "Not a valid driver dll");
  EXPECT_EQ(failingRefusal, "Not a valid driver dll");
  EXPECT_EQ(ListValues(2), "0=" + agdi + ";");
  EXPECT_EQ(ListValues(0) + ListValues(1), "");
  EXPECT_EQ(Value("Drv"), "(),()");  // the list changed, not the section
}

TEST_F(DebugPageTest, ALibraryThatDoesNotLoadIsShownNotReadyAndStaysSelectable) {
  const std::string failing = Driver("FailingDriver"), rdi = Driver("RdiDriver");
  RegisterDriver(0, "0", rdi);
  RegisterDriver(1, "4", failing);
  debug->SetAttribute("DbgType", "1");
  // The chosen row is found by type and number; the path written with it comes from the row.
  debug->SetAttribute("Drv", "(JDI 4),(C:\\old\\jtag.dll)");
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kDriverList);
    d.Expect(Rows(d, list) == 2, "both drivers listed");
    d.Expect(d.Text(d.NeedId(page, kDriverPath)) == failing + "\t\tis not ready! ", "not ready");
    NotifyList(d, list, NM_CLICK, 0, CellCentre(d, list, 0, 1));
    d.Expect(d.Text(d.NeedId(page, kDriverPath)) == rdi, "the RDI driver loads");
    NotifyList(d, list, NM_CLICK, 1, CellCentre(d, list, 1, 1));
    d.Expect(d.Text(d.NeedId(page, kDriverPath)) == failing + "\t\tis not ready! ", "not ready again");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("Drv"), "(JDI 4),(" + failing + ")");
}

TEST_F(DebugPageTest, SelectingADriverRowFromTheKeyboardChoosesIt) {
  const std::string rdi = Driver("RdiDriver"), agdi = Driver("AgdiDriver");
  RegisterDriver(0, "0", rdi);
  RegisterDriver(2, "5", agdi);
  debug->SetAttribute("DbgType", "1");
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    HWND list = d.NeedId(page, kDriverList);
    d.Expect(d.Text(d.NeedId(page, kDriverPath)) == rdi, "the first driver chosen at first");
    LVITEMA state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    d.Send(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state));
    d.Expect(d.Text(d.NeedId(page, kDriverPath)) == agdi, "the selected row chosen");
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("Drv"), "(AGDI 5),(" + agdi + ")");
}

TEST_F(DebugPageTest, ConfigXdiRoundTripsTheServerOptions) {
  const std::string jdi = Driver("JdiDriver");
  RegisterDriver(1, "3", jdi);
  debug->SetAttribute("DbgType", "1");
  debug->SetAttribute("SrvOpt", "-speed 4000");
  std::string driverShown, configShown, optionsShown;
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    d.Click(d.NeedId(page, kConfigure));
    HWND options = d.WaitWindow("SArm options");
    driverShown = d.Text(d.NeedId(options, kXdiDriver));
    configShown = d.Text(d.NeedId(options, kXdiConfig));
    optionsShown = d.Text(d.NeedId(options, kXdiOptions));
    d.SetEditText(d.NeedId(options, kXdiOptions), "-speed 1000 -reset");
    d.Click(d.NeedId(options, IDOK));
    d.WaitGone(options);
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(driverShown, jdi);
  EXPECT_EQ(configShown, "C:\\p\\demoDebug.prj");
  EXPECT_EQ(optionsShown, "-speed 4000");
  EXPECT_EQ(Value("SrvOpt"), "-speed 1000 -reset");
}

TEST_F(DebugPageTest, ConfigXdiWithoutATerminatorIsReadBoundedAndCancelKeepsTheTree) {
  RegisterDriver(1, "0", Driver("JdiDriver"));
  debug->SetAttribute("DbgType", "1");
  debug->SetAttribute("SrvOpt", "old");
  SetEnvironmentVariableA("OSTREVIN_SARM_FILL", "1");
  std::string before = SubtreeText(host.root);
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    d.Click(d.NeedId(page, kConfigure));
    d.CloseSheet(sheet, kSheetCancel);
  });
  EXPECT_EQ(SubtreeText(host.root), before);
  EditTab(kDebugTab, [&](UiDriver& d, HWND sheet, HWND page) {
    d.Click(d.NeedId(page, kConfigure));
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(Value("SrvOpt"), std::string(4095, 'x'));
}

}  // namespace
