#include "ui/pages/DebugHwPanel.h"

#include <commctrl.h>

#include "project/ShowMessage.h"
#include "toolchain/Captions.h"
#include "ui/controls/BrowseDialogs.h"
#include "project/Language.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/DebugPageIds.h"
#include "ui/window/AccessKeys.h"

namespace {

// The English build's captions; the Chinese ones are the template's own.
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

// Unique together with the page's and the sheet's keys; a control both panels have keeps one key.
const AccessKey kHwKeys[] = {
    {IDC_HW_RUN_TO_MAIN, 'R'}, {IDC_HW_LOAD_DEBUG_INFO, 'L'}, {IDC_HW_DOWNLOAD, 'W'},  {IDC_DEBUG_SCRIPT_LABEL, 'I'},
    {IDC_DEBUG_SCRIPT_EDIT_HOST, 'E'}, {IDC_HW_DRIVER_LABEL, 'V'}, {IDC_HW_ADD, 'N'}, {IDC_HW_DELETE, 'T'},
    {IDC_HW_CONFIGURE, 'G'}, {IDC_HW_FLASH, 'F'},
};

const char* const kNotValidDriver = "Not a valid driver dll";
// str() ids of the driver list's column captions.
const unsigned kTypeColumnCaption = 147, kPathColumnCaption = 148, kVersionColumnCaption = 149;

}  // namespace

bool CDebugHwPanel::OnInit() {
  if (UseEnglish) SetTexts(*this, kHwEnglish);
  MarkAccessKeys(*this, kHwKeys);
  drivers_.Attach(Item(IDC_HW_DRIVER_LIST).hwnd);
  const SpColumn columns[] = {{str(kTypeColumnCaption), 1, 8},
                              {str(kPathColumnCaption), 41, 56},
                              {str(kVersionColumnCaption), 1, 7}};
  drivers_.SetColumns(columns, 3);
  logic_.Load(state_.Get(kHwSimAttr), state_.Get(kDrvAttr));
  ShowValues();
  FillDriverList();
  return false;
}

void CDebugHwPanel::ShowValues() {
  filling_ = true;
  const HwOptions& options = logic_.options();
  SetChecked(*this, IDC_HW_RUN_TO_MAIN, options.runToMain);
  SetChecked(*this, IDC_HW_LOAD_DEBUG_INFO, options.loadDebugInfo);
  SetChecked(*this, IDC_HW_DOWNLOAD, options.download);
  Item(IDC_HW_SCRIPT).SetText(script_.Show(options.script));
  Item(IDC_HW_DRIVER_PATH).SetText(ShownText(logic_.driverPath()));
  filling_ = false;
}

void CDebugHwPanel::FillDriverList() {
  drivers_.Clear();
  chosenBySelection_ = -1;
  Item(IDC_HW_DRIVER_PATH).SetText("");
  DebugHwLogic::DriverRows rows = logic_.ReadDriverRows();
  if (rows.entries.empty()) return;
  filling_ = true;
  SendMessageA(drivers_.hwnd(), WM_SETREDRAW, FALSE, 0);
  for (const DriverEntry& e : rows.entries) drivers_.AddRow({DriverRowTypeText(e.type), e.path}, e.number);
  SendMessageA(drivers_.hwnd(), WM_SETREDRAW, TRUE, 0);
  filling_ = false;
  drivers_.SetMarked(rows.marked);
  ShowValues();
}

void CDebugHwPanel::RowClicked(int row) {
  if (row < 0 || row >= drivers_.RowCount()) return;
  drivers_.SetMarked(row);
  state_.Set(kDrvAttr, logic_.ChooseRow(DriverTypeFromText(drivers_.Text(row, 0)),
                                        static_cast<int>(drivers_.Value(row)), drivers_.Text(row, 1)));
  state_.Modified();
  ShowValues();
}

void CDebugHwPanel::AddDriver() {
  std::string path;
  if (!ChooseFileFrom(hwnd(), kDriverFilter, "", &path)) return;
  if (!logic_.AddDriver(path)) {
    ShowMessage(kNotValidDriver, MB_OK);
    return;
  }
  FillDriverList();
}

void CDebugHwPanel::DeleteDriver() {
  int row = drivers_.Marked();
  if (drivers_.RowCount() == 0 || row < 0) return;
  DriverEntry entry;
  entry.path = drivers_.Text(row, 1);
  entry.type = DriverTypeFromText(drivers_.Text(row, 0));
  entry.number = static_cast<int>(drivers_.Value(row));
  logic_.RemoveDriver(entry);
  FillDriverList();
  if (drivers_.RowCount() == 0) {
    Item(IDC_HW_DRIVER_PATH).SetText("");
    state_.Set(kDrvAttr, kNoDriverValue);
    state_.Modified();
  }
}

void CDebugHwPanel::RunConfigXdi(int mode) {
  int row = drivers_.Marked();
  if (drivers_.RowCount() == 0 || row < 0) return;
  XdiInputs in = DebugHwLogic::XdiInputsFor(drivers_.Text(row, 1), state_.Get(kSrvOptAttr), state_.general);
  std::string srvOpt;
  if (!DebugHwLogic::RunConfigXdi(DriverTypeFromText(drivers_.Text(row, 0)), mode, in, &srvOpt)) return;
  state_.Set(kSrvOptAttr, srvOpt);
  state_.Modified();
}

void CDebugHwPanel::SaveHwSim() {
  HwOptions& options = logic_.options();
  options.runToMain = Checked(*this, IDC_HW_RUN_TO_MAIN);
  options.loadDebugInfo = Checked(*this, IDC_HW_LOAD_DEBUG_INFO);
  options.download = Checked(*this, IDC_HW_DOWNLOAD);
  options.script = script_.Read(Item(IDC_HW_SCRIPT).GetText());
  state_.Set(kHwSimAttr, HwSimText(options));
  state_.Modified();
}

bool CDebugHwPanel::OnCommand(int code, int id, HWND) {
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
      logic_.options().script = BrowseScript(Item(IDC_HW_SCRIPT).GetText());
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

bool CDebugHwPanel::OnNotify(int, NMHDR* header, LRESULT& result) {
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

bool CDebugHwPanel::OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message != WM_DRAWITEM || !lParam) return false;
  const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  if (item->hwndItem != drivers_.hwnd()) return false;
  drivers_.DrawItem(*item);
  result = TRUE;
  return true;
}
