#include "ui/pages/DebugPage.h"

#include <vector>

#include "debug/DriverRegistry.h"
#include "project/Host.h"
#include "project/Language.h"
#include "project/ProjectModel.h"
#include "project/ShowMessage.h"
#include "toolchain/Captions.h"
#include "toolchain/Paths.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/HostEditor.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/DebugPage.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"
#include "ui/window/UiModule.h"
#include "win32/FileSystem.h"
#include "win32/Module.h"

namespace {

const char* const kNotValidDriver = "Not a valid driver dll";

bool Loads(const std::string& path) {
  if (path.empty()) return false;
  UINT mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  CModule library;
  bool loaded = library.Load(path);
  SetErrorMode(mode);
  return loaded;
}

// The English build's captions; the Chinese ones are the templates' own.
const ControlText kPageEnglish[] = {
    {IDC_DEBUG_TARGET_GROUP, "Debug Target"},
    {IDC_DEBUG_SIM_RADIO, "Software Simulation"},
    {IDC_DEBUG_HW_RADIO, "Hardware Debugging"},
};
const ControlText kSimEnglish[] = {
    {IDC_SIM_GROUP, "Simulator Settings"},
    {IDC_SIM_RUN_TO_MAIN, "Run to main"},
    {IDC_SIM_LOAD_DEBUG_INFO, "Always load debug info"},
    {IDC_DEBUG_SCRIPT_LABEL, "Init script file:"},
    {IDC_DEBUG_SCRIPT_EDIT_HOST, "Edit…"},
    {IDC_SIM_STORAGE_GROUP, "Memory configuration (double-click or right-click the list to add a region)"},
};
const ControlText kHwEnglish[] = {
    {IDC_HW_GROUP, "Hardware Debug Settings"},
    {IDC_HW_RUN_TO_MAIN, "Run to main"},
    {IDC_HW_LOAD_DEBUG_INFO, "Always load debug info"},
    {IDC_HW_DOWNLOAD, "Download code"},
    {IDC_DEBUG_SCRIPT_LABEL, "Init script file:"},
    {IDC_DEBUG_SCRIPT_EDIT_HOST, "Edit…"},
    {IDC_HW_DRIVER_LABEL, "Target driver DLL:"},
    {IDC_HW_ADD, "Add"},
    {IDC_HW_DELETE, "Delete"},
    {IDC_HW_CONFIGURE, "Configure"},
    {IDC_HW_FLASH, "Flash"},
};

// The page's and both panels' keys are unique together with the sheet's buttons (D, O, C, A); a
// control both panels have keeps one key.
const AccessKey kPageKeys[] = {{IDC_DEBUG_SIM_RADIO, 'S'}, {IDC_DEBUG_HW_RADIO, 'H'}};
const AccessKey kSimKeys[] = {
    {IDC_SIM_RUN_TO_MAIN, 'R'}, {IDC_SIM_LOAD_DEBUG_INFO, 'L'}, {IDC_DEBUG_SCRIPT_LABEL, 'I'},
    {IDC_DEBUG_SCRIPT_EDIT_HOST, 'E'},
};
const AccessKey kHwKeys[] = {
    {IDC_HW_RUN_TO_MAIN, 'R'}, {IDC_HW_LOAD_DEBUG_INFO, 'L'}, {IDC_HW_DOWNLOAD, 'W'},  {IDC_DEBUG_SCRIPT_LABEL, 'I'},
    {IDC_DEBUG_SCRIPT_EDIT_HOST, 'E'}, {IDC_HW_DRIVER_LABEL, 'V'}, {IDC_HW_ADD, 'N'}, {IDC_HW_DELETE, 'T'},
    {IDC_HW_CONFIGURE, 'G'}, {IDC_HW_FLASH, 'F'},
};

int Checked(const CDialog& dialog, int id) { return CButton(dialog.Item(id).hwnd).GetCheck() == 1 ? 1 : 0; }
void SetChecked(const CDialog& dialog, int id, int value) { CButton(dialog.Item(id).hwnd).SetCheck(value ? 1 : 0); }

}  // namespace

// ---- panels ----

bool CDebugPanel::Create(HWND page, HWND frame, int templateId) {
  HWND panel = CreateDialogParamA(UiModule(), MAKEINTRESOURCEA(templateId), page, DialogProc,
                                  reinterpret_cast<LPARAM>(static_cast<CDialog*>(this)));
  if (!panel) return false;
  RECT r = {};
  if (frame) {
    GetWindowRect(frame, &r);
    MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  }
  SetWindowPos(panel, frame ? frame : HWND_BOTTOM, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOACTIVATE | SWP_HIDEWINDOW);
  return true;
}

void CDebugPanel::Show(bool visible) {
  if (!hwnd()) return;
  ShowWindow(hwnd(), visible ? SW_SHOW : SW_HIDE);
  ShownOrHidden(visible);
}

std::string CDebugPanel::BrowseScript(const std::string& current) {
  std::string path = current;
  ChooseFileFrom(hwnd(), kScriptFilter, current, &path);
  return ProjectRelativeChoice(ProjectPath(), path);
}

void CDebugPanel::EditScriptInHost(const std::string& script) {
  OpenInHostEditor(JoinProjectPath(ProjectDirectory(), script));
}

// ---- the simulation panel ----

bool CDebugSimPage::OnInit() {
  if (UseEnglish) SetTexts(*this, kSimEnglish);
  MarkAccessKeys(*this, kSimKeys);
  storage_.Attach(Item(IDC_SIM_STORAGE_LIST).hwnd, this);
  if (const char* sfSim = state_.Get(kSfSimAttr)) ParseSfSim(sfSim, &options_);
  ShowValues();
  return false;
}

void CDebugSimPage::ShowValues() {
  filling_ = true;
  SetChecked(*this, IDC_SIM_RUN_TO_MAIN, options_.runToMain);
  SetChecked(*this, IDC_SIM_LOAD_DEBUG_INFO, options_.loadDebugInfo);
  Item(IDC_SIM_SCRIPT).SetText(options_.script);
  filling_ = false;
}

// The list is read afresh whenever the panel shows; a hidden panel's list is read when it shows.
void CDebugSimPage::ShownOrHidden(bool visible) {
  storage_.CloseEditors();
  if (visible) storage_.Reload(state_.Get(kSfMemAttr));
}

void CDebugSimPage::SaveSfSim() {
  options_.runToMain = Checked(*this, IDC_SIM_RUN_TO_MAIN);
  options_.loadDebugInfo = Checked(*this, IDC_SIM_LOAD_DEBUG_INFO);
  options_.script = Item(IDC_SIM_SCRIPT).GetText();
  state_.Set(kSfSimAttr, SfSimText(options_));
  state_.Modified();
}

void CDebugSimPage::StorageEdited(bool recordsChanged) {
  if (recordsChanged) state_.Set(kSfMemAttr, storage_.SfMem());
  state_.Modified();
}

bool CDebugSimPage::OnCommand(int code, int id, HWND) {
  if (filling_) return false;
  switch (id) {
    case IDC_SIM_RUN_TO_MAIN:
    case IDC_SIM_LOAD_DEBUG_INFO:
      if (code != BN_CLICKED) return false;
      SaveSfSim();
      return true;
    case IDC_SIM_SCRIPT:
      if (code != EN_CHANGE) return false;
      SaveSfSim();
      return true;
    case IDC_SIM_SCRIPT_BROWSE:
      if (code != BN_CLICKED) return false;
      options_.script = BrowseScript(Item(IDC_SIM_SCRIPT).GetText());
      ShowValues();
      SaveSfSim();
      return true;
    case IDC_DEBUG_SCRIPT_EDIT_HOST:
      if (code != BN_CLICKED) return false;
      EditScriptInHost(Item(IDC_SIM_SCRIPT).GetText());
      return true;
    case IDM_STORAGE_ADD:
      storage_.Add();
      return true;
    case IDM_STORAGE_DELETE:
      storage_.DeleteSelected();
      return true;
    default:
      return false;
  }
}

bool CDebugSimPage::OnNotify(int, NMHDR* header, LRESULT& result) {
  if (!storage_.OnNotify(header)) return false;
  result = 0;
  return true;
}

bool CDebugSimPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The menu key or Shift+F10 in the list; a right-click arrives as NM_RCLICK.
  if (message != WM_CONTEXTMENU || reinterpret_cast<HWND>(wParam) != storage_.hwnd() || lParam != -1) return false;
  storage_.KeyboardMenu();
  result = 0;
  return true;
}

// ---- the hardware panel ----

bool CDebugHwPage::OnInit() {
  if (UseEnglish) SetTexts(*this, kHwEnglish);
  MarkAccessKeys(*this, kHwKeys);
  drivers_.Attach(Item(IDC_HW_DRIVER_LIST).hwnd);
  const SpColumn columns[] = {{str(147), 1, 8}, {str(148), 41, 56}, {str(149), 1, 7}};
  drivers_.SetColumns(columns, 3);
  std::vector<DriverEntry> entries;
  bool enumerated = false;
  if (const char* hwSim = state_.Get(kHwSimAttr)) {
    ParseHwSim(hwSim, &options_);
    Drivers().EnumerateDrivers(&entries);
    enumerated = true;
    DriverChoice choice;
    const char* drv = state_.Get(kDrvAttr);
    if (!entries.empty() && drv && ParseDrv(drv, &choice)) {
      driverPath_ = choice.path;
      driverType_ = choice.type;
      driverNumber_ = choice.number;
      if (!PathExists(driverPath_)) driverPath_.clear();
    }
  }
  ShowValues();
  FillDriverList(enumerated ? &entries : nullptr);
  return false;
}

void CDebugHwPage::ShowValues() {
  filling_ = true;
  SetChecked(*this, IDC_HW_RUN_TO_MAIN, options_.runToMain);
  SetChecked(*this, IDC_HW_LOAD_DEBUG_INFO, options_.loadDebugInfo);
  SetChecked(*this, IDC_HW_DOWNLOAD, options_.download);
  Item(IDC_HW_SCRIPT).SetText(options_.script);
  Item(IDC_HW_DRIVER_PATH).SetText(driverPath_);
  filling_ = false;
}

void CDebugHwPage::FillDriverList(const std::vector<DriverEntry>* enumerated) {
  drivers_.Clear();
  chosenBySelection_ = -1;
  Item(IDC_HW_DRIVER_PATH).SetText("");
  std::vector<DriverEntry> entries;
  if (enumerated) entries = *enumerated;
  else Drivers().EnumerateDrivers(&entries);
  if (entries.empty()) return;
  filling_ = true;
  SendMessageA(drivers_.hwnd(), WM_SETREDRAW, FALSE, 0);
  for (const DriverEntry& e : entries) drivers_.AddRow({DriverRowTypeText(e.type), e.path}, e.number);
  SendMessageA(drivers_.hwnd(), WM_SETREDRAW, TRUE, 0);
  filling_ = false;
  DriverListChoice choice = ChooseDriver(entries, driverType_, driverNumber_);
  drivers_.SetMarked(choice.marked);
  driverPath_ = choice.path;
  driverType_ = choice.type;
  driverNumber_ = choice.number;
  if (!Loads(driverPath_)) driverPath_ += kNotReadySuffix;
  ShowValues();
}

void CDebugHwPage::RowClicked(int row) {
  if (row < 0 || row >= drivers_.RowCount()) return;
  drivers_.SetMarked(row);
  driverType_ = DriverTypeFromText(drivers_.Text(row, 0));
  driverNumber_ = static_cast<int>(drivers_.Value(row));
  const std::string path = drivers_.Text(row, 1);
  driverPath_ = Loads(path) ? path : path + kNotReadySuffix;
  state_.Set(kDrvAttr, DrvText(driverType_, driverNumber_, path));
  state_.Modified();
  ShowValues();
}

void CDebugHwPage::AddDriver() {
  std::string path;
  if (!ChooseFileFrom(hwnd(), kDriverFilter, "", &path)) return;
  int type = GetDebugDriverType(path.c_str());
  if (type == kNoDriver) {
    ShowMessage(kNotValidDriver, MB_OK);
    return;
  }
  DriverEntry entry;
  entry.path = path;
  entry.type = type;
  Drivers().QueryDrvDll(entry);
  FillDriverList();
}

void CDebugHwPage::DeleteDriver() {
  int row = drivers_.Marked();
  if (drivers_.RowCount() == 0 || row < 0) return;
  DriverEntry entry;
  entry.path = drivers_.Text(row, 1);
  entry.type = DriverTypeFromText(drivers_.Text(row, 0));
  entry.number = static_cast<int>(drivers_.Value(row));
  Drivers().RemoveDriver(entry);
  FillDriverList();
  if (drivers_.RowCount() == 0) {
    Item(IDC_HW_DRIVER_PATH).SetText("");
    state_.Set(kDrvAttr, kNoDriverValue);
    state_.Modified();
  }
}

void CDebugHwPage::RunConfigXdi(int mode) {
  int row = drivers_.Marked();
  if (drivers_.RowCount() == 0 || row < 0) return;
  CModule simulator;
  if (!simulator.Load(SimulatorLibraryPath(SimulatorFolder(), Context().device))) return;
  XdiInputs in;
  in.driverPath = drivers_.Text(row, 1);
  const char* options = state_.Get(kSrvOptAttr);
  in.options = options ? options : "";
  in.hostWindow = Context().mainWindow;
  in.device = Context().device;
  in.configFile = PerConfigurationFile(ProjectPath(), Model().activeName);
  in.bigEndian = state_.general ? BigEndianFlag(state_.general->EndianMode) : 0;
  state_.Set(kSrvOptAttr, RunXdi(simulator.Symbol("ConfigXDI"), DriverTypeFromText(drivers_.Text(row, 0)), mode, in));
  state_.Modified();
}

void CDebugHwPage::SaveHwSim() {
  options_.runToMain = Checked(*this, IDC_HW_RUN_TO_MAIN);
  options_.loadDebugInfo = Checked(*this, IDC_HW_LOAD_DEBUG_INFO);
  options_.download = Checked(*this, IDC_HW_DOWNLOAD);
  options_.script = Item(IDC_HW_SCRIPT).GetText();
  state_.Set(kHwSimAttr, HwSimText(options_));
  state_.Modified();
}

bool CDebugHwPage::OnCommand(int code, int id, HWND) {
  if (filling_) return false;
  if (code != BN_CLICKED && !(id == IDC_HW_SCRIPT && code == EN_CHANGE)) return false;
  switch (id) {
    case IDC_HW_RUN_TO_MAIN:
    case IDC_HW_LOAD_DEBUG_INFO:
    case IDC_HW_DOWNLOAD:
    case IDC_HW_SCRIPT:
      SaveHwSim();
      return true;
    case IDC_HW_SCRIPT_BROWSE:
      options_.script = BrowseScript(Item(IDC_HW_SCRIPT).GetText());
      ShowValues();
      SaveHwSim();
      return true;
    case IDC_DEBUG_SCRIPT_EDIT_HOST:
      EditScriptInHost(Item(IDC_HW_SCRIPT).GetText());
      return true;
    case IDC_HW_ADD:
      AddDriver();
      return true;
    case IDC_HW_DELETE:
      DeleteDriver();
      return true;
    case IDC_HW_CONFIGURE:
      RunConfigXdi(0);
      return true;
    case IDC_HW_FLASH:
      RunConfigXdi(1);
      return true;
    default:
      return false;
  }
}

bool CDebugHwPage::OnNotify(int, NMHDR* header, LRESULT& result) {
  if (header->hwndFrom != drivers_.hwnd()) return false;
  if (header->code == LVN_ITEMCHANGED) {
    // Selecting a row from the keyboard chooses it as a click does.
    const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(header);
    bool selected = (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED);
    if (!filling_ && selected && change->iItem != drivers_.Marked()) {
      RowClicked(change->iItem);
      chosenBySelection_ = change->iItem;
    }
    return false;
  }
  if (header->code != NM_CLICK && header->code != NM_DBLCLK) return false;
  const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  int row = click->iItem >= 0 ? click->iItem : drivers_.RowAt(click->ptAction);
  const int chosen = chosenBySelection_;
  chosenBySelection_ = -1;
  if (header->code == NM_CLICK) {
    // The click that selected the row: the selection change chose it already.
    if (row < 0 || row != chosen) RowClicked(row);
  } else if (row >= 0) {
    RunConfigXdi(0);
  }
  result = 0;
  return true;
}

bool CDebugHwPage::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message != WM_DRAWITEM || !lParam) return false;
  const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (item->hwndItem != drivers_.hwnd()) return false;
  drivers_.DrawItem(*item);
  result = TRUE;
  return true;
}

// ---- the page ----

CDebugPage::CDebugPage(ISheetApply& sheet, CXmlElement* debug, const GeneralRecord& general)
    : CPropertyPage(IDD_DEBUG, str(117)), sheet_(sheet) {
  state_.debug = debug;
  state_.general = &general;
  state_.modified = [this] { SetModified(true); };
}

CDebugPage::~CDebugPage() = default;

bool CDebugPage::OnInit() {
  if (UseEnglish) SetTexts(*this, kPageEnglish);
  MarkAccessKeys(*this, kPageKeys);
  HWND frame = Item(IDC_DEBUG_PANEL_FRAME).hwnd;
  hw_.reset(new CDebugHwPage(state_));
  sim_.reset(new CDebugSimPage(state_));
  hw_->Create(hwnd(), frame, IDD_DEBUG_HW);
  sim_->Create(hwnd(), frame, IDD_DEBUG_SIM);
  int type = 0;
  if (state_.debug) state_.debug->AttributeInt(kDbgTypeAttr, &type);
  ShowPanel(type == 1);
  return true;
}

void CDebugPage::ShowPanel(bool hardware) {
  CButton(Item(IDC_DEBUG_SIM_RADIO).hwnd).SetCheck(hardware ? 0 : 1);
  CButton(Item(IDC_DEBUG_HW_RADIO).hwnd).SetCheck(hardware ? 1 : 0);
  // Hide first, so that the shown panel's list reloads last.
  (hardware ? static_cast<CDebugPanel*>(sim_.get()) : hw_.get())->Show(false);
  (hardware ? static_cast<CDebugPanel*>(hw_.get()) : sim_.get())->Show(true);
  SaveDbgType();
  SetModified(true);
}

void CDebugPage::SaveDbgType() {
  if (!hwnd()) return;  // never opened: the radios hold nothing to store
  bool hardware = CButton(Item(IDC_DEBUG_HW_RADIO).hwnd).GetCheck() == 1;
  state_.Set(kDbgTypeAttr, hardware ? "1" : "0");
}

bool CDebugPage::OnCommand(int code, int id, HWND) {
  if (code != BN_CLICKED || (id != IDC_DEBUG_SIM_RADIO && id != IDC_DEBUG_HW_RADIO)) return false;
  ShowPanel(id == IDC_DEBUG_HW_RADIO);
  return true;
}

bool CDebugPage::OnApply() {
  SaveDbgType();
  sheet_.ApplyFromPage("CDebugPage");
  return true;
}
