#include "ui/pages/CCppPage.h"

#include "toolchain/Captions.h"
#include "ui/TabCaptions.h"
#include "ui/controls/SpCombo.h"
#include "ui/pages/FolderList.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/CCppPageIds.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"
#include "ui/pages/ShownValue.h"

namespace {

const int kComboIds[kCCppComboCount] = {IDC_CCPP_OPTIMIZATION, IDC_CCPP_LANGUAGE,
                                        IDC_CCPP_CONFORMANCE, IDC_CCPP_CPUMODE};
const int kBoxIds[kCCppBoxCount] = {
    IDC_CCPP_REQUIRE_PROTOTYPES, IDC_CCPP_INTERWORK, IDC_CCPP_MULTIBYTE, IDC_CCPP_UNSIGNED_CHAR,
    IDC_CCPP_DEBUG_INFO,         IDC_CCPP_REMARKS,   IDC_CCPP_WARN_AS_ERRORS,
    IDC_CCPP_IGNORE_STD_INCLUDE};

// The captions that are neither a box's nor a combo box label's (those come from the logic's tables).
const ControlCaption kCaptions[] = {
    {IDC_CCPP_DEFINE_GROUP, 47}, {IDC_CCPP_DEFINE_LABEL, 48}, {IDC_CCPP_UNDEFINE_LABEL, 49},
    {IDC_CCPP_CODE_GROUP, 52},   {IDC_CCPP_DIR_LABEL, 50},    {IDC_CCPP_USERCMD_LABEL, 81},
    {IDC_CCPP_PREVIEW_LABEL, 51},
};
const int kComboLabelIds[kCCppComboCount] = {IDC_CCPP_OPTIMIZATION_LABEL, IDC_CCPP_LANGUAGE_LABEL,
                                             IDC_CCPP_CONFORMANCE_LABEL, IDC_CCPP_CPUMODE_LABEL};

// Unique together with the sheet's buttons (D, O, C, A).
const AccessKey kKeys[] = {
    {IDC_CCPP_DEFINE_LABEL, 'E'},         {IDC_CCPP_UNDEFINE_LABEL, 'U'},     {IDC_CCPP_OPTIMIZATION_LABEL, 'T'},
    {IDC_CCPP_LANGUAGE_LABEL, 'L'},       {IDC_CCPP_CONFORMANCE_LABEL, 'F'},  {IDC_CCPP_CPUMODE_LABEL, 'P'},
    {IDC_CCPP_REQUIRE_PROTOTYPES, 'R'},   {IDC_CCPP_INTERWORK, 'I'},          {IDC_CCPP_MULTIBYTE, 'M'},
    {IDC_CCPP_UNSIGNED_CHAR, 'S'},        {IDC_CCPP_DEBUG_INFO, 'B'},         {IDC_CCPP_REMARKS, 'K'},
    {IDC_CCPP_WARN_AS_ERRORS, 'W'},       {IDC_CCPP_IGNORE_STD_INCLUDE, 'N'}, {IDC_CCPP_DIR_LABEL, 'H'},
    {IDC_CCPP_USERCMD_LABEL, 'X'},        {IDC_CCPP_PREVIEW_LABEL, 'G'},
};

}  // namespace

CCCppPage::CCCppPage(ISheetApply& sheet, CParamRecord& record, bool local,
                     std::vector<const CXmlElement*> chain)
    : CPropertyPage(IDD_CCPP, str(kCaptionCCpp)), sheet_(sheet), logic_(record, local, std::move(chain)) {}

bool CCCppPage::OnInit() {
  for (int id : kBoxIds) CButton(Item(id).hwnd).SetThreeState(logic_.Local());
  SetCaptions();
  for (int i = 0; i < kCCppComboCount; ++i) FillCombo(Item(kComboIds[i]).hwnd, logic_.ComboItems(i));
  ShowRecord();
  return true;
}

void CCCppPage::SetCaptions() {
  ::SetCaptions(*this, kCaptions);
  for (int i = 0; i < kCCppComboCount; ++i)
    Item(kComboLabelIds[i]).SetText(str(CCppComboTable(i).caption));
  for (int i = 0; i < kCCppBoxCount; ++i) Item(kBoxIds[i]).SetText(str(CCppBoxTable(i).caption));
  MarkAccessKeys(*this, kKeys);
}

void CCCppPage::ShowRecord() {
  filling_ = true;
  CCppView v = logic_.Show();
  for (int i = 0; i < kCCppComboCount; ++i) CComboBox(Item(kComboIds[i]).hwnd).SetCurSel(v.combo[i]);
  for (int i = 0; i < kCCppBoxCount; ++i) CButton(Item(kBoxIds[i]).hwnd).SetCheck(v.box[i]);
  Item(IDC_CCPP_DIR).SetText(ShownText(v.dir));
  Item(IDC_CCPP_DEFINE).SetText(ShownText(v.define));
  Item(IDC_CCPP_USERCMD).SetText(ShownText(v.userCmd));
  ShowPreview();
  filling_ = false;
}

void CCCppPage::ShowPreview() { Item(IDC_CCPP_PREVIEW).SetText(ShownPreviewText(logic_.Preview())); }

void CCCppPage::Changed() {
  ShowPreview();
  SetModified(true);
}

bool CCCppPage::OnCommand(int code, int id, HWND control) {
  if (filling_) return false;
  int box = IndexOf(kBoxIds, id);
  if (box >= 0 && code == BN_CLICKED) {
    logic_.BoxClicked(box, CButton(control).GetCheck());
    Changed();
    return true;
  }
  int combo = IndexOf(kComboIds, id);
  if (combo >= 0 && code == CBN_SELCHANGE) {
    logic_.ComboChanged(combo, CComboBox(control).GetCurSel());
    Changed();
    return true;
  }
  if (code == EN_CHANGE && (id == IDC_CCPP_DEFINE || id == IDC_CCPP_USERCMD)) {
    std::string text = TypedText(CWindow(control).GetText());
    if (id == IDC_CCPP_DEFINE) logic_.SetDefine(text);
    else logic_.SetUserCmd(text);
    Changed();
    return true;
  }
  if (id == IDC_CCPP_DIR_BROWSE && code == BN_CLICKED) {
    BrowseDirectories();
    return true;
  }
  return false;
}

// However the dialog closes, its list text (after Cancel the text it opened with) becomes Dir in
// its macro form.
void CCCppPage::BrowseDirectories() {
  std::string before = logic_.Record().Dir;
  std::string list = before;
  EditFolderList(hwnd(), list);
  logic_.SetDirFromList(list);
  if (logic_.Record().Dir == before) return;
  filling_ = true;
  Item(IDC_CCPP_DIR).SetText(ShownText(logic_.Record().Dir));
  filling_ = false;
  Changed();
}

bool CCCppPage::OnApply() {
  sheet_.ApplyFromPage("CCCppPage");
  return true;
}

void CCCppPage::OnDefault() {
  logic_.Default();
  ShowRecord();
}
