#include "ui/pages/DebugSimPanel.h"

#include "project/Language.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/DebugPageIds.h"
#include "ui/window/AccessKeys.h"

namespace {

// The English build's captions; the Chinese ones are the template's own.
const ControlText kSimEnglish[] = {
    {IDC_SIM_GROUP, "Simulator Settings"},
    {IDC_SIM_RUN_TO_MAIN, "Run to main"},
    {IDC_SIM_LOAD_DEBUG_INFO, "Always load debug info"},
    {IDC_DEBUG_SCRIPT_LABEL, "Init script file:"},
    {IDC_DEBUG_SCRIPT_EDIT_HOST, "Edit…"},
    {IDC_SIM_STORAGE_GROUP, "Memory configuration (double-click or right-click the list to add a region)"},
};

// Unique together with the page's and the sheet's keys; a control both panels have keeps one key.
const AccessKey kSimKeys[] = {
    {IDC_SIM_RUN_TO_MAIN, 'R'}, {IDC_SIM_LOAD_DEBUG_INFO, 'L'}, {IDC_DEBUG_SCRIPT_LABEL, 'I'},
    {IDC_DEBUG_SCRIPT_EDIT_HOST, 'E'},
};

}  // namespace

bool CDebugSimPanel::OnInit() {
  if (UseEnglish) SetTexts(*this, kSimEnglish);
  MarkAccessKeys(*this, kSimKeys);
  storage_.Attach(Item(IDC_SIM_STORAGE_LIST).hwnd, this);
  if (const char* sfSim = state_.Get(kSfSimAttr)) ParseSfSim(sfSim, &options_);
  ShowValues();
  return false;
}

void CDebugSimPanel::ShowValues() {
  filling_ = true;
  SetChecked(*this, IDC_SIM_RUN_TO_MAIN, options_.runToMain);
  SetChecked(*this, IDC_SIM_LOAD_DEBUG_INFO, options_.loadDebugInfo);
  Item(IDC_SIM_SCRIPT).SetText(script_.Show(options_.script));
  filling_ = false;
}

// The list is read afresh whenever the panel shows; a hidden panel's list is read when it shows.
void CDebugSimPanel::ShownOrHidden(bool visible) {
  storage_.CloseEditors();
  if (visible) storage_.Reload(state_.Get(kSfMemAttr));
}

void CDebugSimPanel::SaveSfSim() {
  options_.runToMain = Checked(*this, IDC_SIM_RUN_TO_MAIN);
  options_.loadDebugInfo = Checked(*this, IDC_SIM_LOAD_DEBUG_INFO);
  options_.script = script_.Read(Item(IDC_SIM_SCRIPT).GetText());
  state_.Set(kSfSimAttr, SfSimText(options_));
  state_.Modified();
}

void CDebugSimPanel::StorageEdited(bool recordsChanged) {
  if (recordsChanged) state_.Set(kSfMemAttr, storage_.SfMem());
  state_.Modified();
}

bool CDebugSimPanel::OnCommand(int code, int id, HWND) {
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

bool CDebugSimPanel::OnNotify(int, NMHDR* header, LRESULT& result) {
  if (!storage_.OnNotify(header)) return false;
  result = 0;
  return true;
}

bool CDebugSimPanel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The menu key or Shift+F10 in the list; a right-click arrives as NM_RCLICK.
  if (message != WM_CONTEXTMENU || reinterpret_cast<HWND>(wParam) != storage_.hwnd() || lParam != -1) return false;
  storage_.KeyboardMenu();
  result = 0;
  return true;
}
