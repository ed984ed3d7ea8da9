#include "ui/pages/DebugPage.h"

#include "toolchain/Captions.h"
#include "ui/TabCaptions.h"
#include "ui/pages/DebugHwPanel.h"
#include "ui/pages/DebugSimPanel.h"
#include "ui/resources/DebugPageIds.h"
#include "project/Language.h"
#include "ui/pages/PageTables.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"

namespace {

// The English build's captions; the Chinese ones are the template's own.
const ControlText kPageEnglish[] = {
    {IDC_DEBUG_TARGET_GROUP, "Debug Target"},
    {IDC_DEBUG_SIM_RADIO, "Software Simulation"},
    {IDC_DEBUG_HW_RADIO, "Hardware Debugging"},
};

// The page's and both panels' keys are unique together with the sheet's buttons (D, O, C, A).
const AccessKey kPageKeys[] = {{IDC_DEBUG_SIM_RADIO, 'S'}, {IDC_DEBUG_HW_RADIO, 'H'}};

}  // namespace

CDebugPage::CDebugPage(ISheetApply& sheet, CXmlElement* debug, const GeneralRecord& general)
    : CPropertyPage(IDD_DEBUG, str(kCaptionDebug)), sheet_(sheet) {
  state_.debug = debug;
  state_.general = &general;
  state_.modified = [this] { SetModified(true); };
}

CDebugPage::~CDebugPage() = default;

bool CDebugPage::OnInit() {
  if (UseEnglish) SetTexts(*this, kPageEnglish);
  MarkAccessKeys(*this, kPageKeys);
  HWND frame = Item(IDC_DEBUG_PANEL_FRAME).hwnd;
  hw_.reset(new CDebugHwPanel(state_));
  sim_.reset(new CDebugSimPanel(state_));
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
