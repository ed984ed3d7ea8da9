#include "ui/pages/AsmPage.h"

#include "toolchain/Captions.h"
#include "ui/TabCaptions.h"
#include "ui/window/AccessKeys.h"
#include "ui/controls/SpCombo.h"
#include "ui/pages/FolderList.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/AsmPageIds.h"
#include "ui/window/Controls.h"
#include "ui/pages/ShownValue.h"

namespace {

const int kBoxIds[kAsmBoxCount] = {
    IDC_ASM_DEBUG_INFO, IDC_ASM_CASE_SENSITIVE,     IDC_ASM_MULTIBYTE, IDC_ASM_ALTERNATIVE_NAMES,
    IDC_ASM_MAX_ERROR,  IDC_ASM_IGNORE_STD_INCLUDE, IDC_ASM_WARNINGS};

// The captions that are not a box's (those come from the logic's table).
const ControlCaption kCaptions[] = {
    {IDC_ASM_DEFINE_GROUP, 92}, {IDC_ASM_DEFINE_LABEL, 93}, {IDC_ASM_UNDEFINE_LABEL, 94},
    {IDC_ASM_DIR_LABEL, 95},    {IDC_ASM_PREVIEW_LABEL, 96}, {IDC_ASM_CODE_GROUP, 97},
    {IDC_ASM_USERCMD_LABEL, 98}, {IDC_ASM_QUOTE_LABEL, 87},
};

// Unique together with the sheet's buttons (D, O, C, A).
const AccessKey kKeys[] = {
    {IDC_ASM_DEFINE_LABEL, 'E'}, {IDC_ASM_UNDEFINE_LABEL, 'U'},      {IDC_ASM_DIR_LABEL, 'H'},
    {IDC_ASM_USERCMD_LABEL, 'X'}, {IDC_ASM_PREVIEW_LABEL, 'G'},      {IDC_ASM_DEBUG_INFO, 'B'},
    {IDC_ASM_CASE_SENSITIVE, 'S'}, {IDC_ASM_MULTIBYTE, 'M'},         {IDC_ASM_ALTERNATIVE_NAMES, 'R'},
    {IDC_ASM_QUOTE_LABEL, 'Q'},   {IDC_ASM_MAX_ERROR, 'N'},          {IDC_ASM_IGNORE_STD_INCLUDE, 'I'},
    {IDC_ASM_WARNINGS, 'W'},
};

}  // namespace

CAsmPage::CAsmPage(ISheetApply& sheet, AsmParamRecord& record, bool local,
                   std::vector<const CXmlElement*> chain)
    : CPropertyPage(IDD_ASM, str(kCaptionAsm)), sheet_(sheet), logic_(record, local, std::move(chain)) {}

bool CAsmPage::OnInit() {
  for (int id : kBoxIds) CButton(Item(id).hwnd).SetThreeState(logic_.Local());
  SetCaptions();
  FillCombo(Item(IDC_ASM_QUOTE).hwnd, logic_.QuoteItems());
  ShowRecord();
  return true;
}

void CAsmPage::SetCaptions() {
  ::SetCaptions(*this, kCaptions);
  for (int i = 0; i < kAsmBoxCount; ++i) Item(kBoxIds[i]).SetText(str(AsmBoxTable(i).caption));
  MarkAccessKeys(*this, kKeys);
}

void CAsmPage::ShowRecord() {
  filling_ = true;
  AsmView v = logic_.Show();
  for (int i = 0; i < kAsmBoxCount; ++i) CButton(Item(kBoxIds[i]).hwnd).SetCheck(v.box[i]);
  if (v.quote != kAsmQuoteUnchanged) CComboBox(Item(IDC_ASM_QUOTE).hwnd).SetCurSel(v.quote);
  Item(IDC_ASM_MAX_ERROR_EDIT).Enable(v.maxErrorEnabled);
  Item(IDC_ASM_MAX_ERROR_EDIT).SetText(maxError_.Show(v.maxErrorText));
  Item(IDC_ASM_DEFINE).SetText(ShownText(v.define));
  Item(IDC_ASM_DIR).SetText(ShownText(v.dir));
  Item(IDC_ASM_USERCMD).SetText(ShownText(v.userCmd));
  ShowPreview();
  filling_ = false;
}

void CAsmPage::ShowPreview() { Item(IDC_ASM_PREVIEW).SetText(ShownPreviewText(logic_.Preview())); }

void CAsmPage::Changed() {
  ShowPreview();
  SetModified(true);
}

bool CAsmPage::OnCommand(int code, int id, HWND control) {
  if (filling_) return false;
  int box = IndexOf(kBoxIds, id);
  if (box >= 0 && code == BN_CLICKED) {
    BoxClicked(box);
    return true;
  }
  if (id == IDC_ASM_QUOTE && code == CBN_SELCHANGE) {
    logic_.QuoteChanged(CComboBox(control).GetCurSel());
    Changed();
    return true;
  }
  if (id == IDC_ASM_MAX_ERROR_EDIT && code == EN_CHANGE) {
    ErrorLimitEdited();
    return true;
  }
  if (code == EN_CHANGE && (id == IDC_ASM_DEFINE || id == IDC_ASM_USERCMD)) {
    std::string text = TypedText(CWindow(control).GetText());
    if (id == IDC_ASM_DEFINE) logic_.SetDefine(text);
    else logic_.SetUserCmd(text);
    Changed();
    return true;
  }
  if (id == IDC_ASM_DIR_BROWSE && code == BN_CLICKED) {
    BrowseDirectories();
    return true;
  }
  return false;
}

void CAsmPage::BoxClicked(int box) {
  int state = CButton(Item(kBoxIds[box]).hwnd).GetCheck();
  if (box == kAsmMaxError) {
    CWindow edit = Item(IDC_ASM_MAX_ERROR_EDIT);
    logic_.BoxClicked(box, state, maxError_.Read(edit.GetText()));
    edit.Enable(state == kBoxChecked);
    if (state != kBoxChecked) SetErrorLimitText(kAsmMaxErrorOffText);
  } else {
    logic_.BoxClicked(box, state);
  }
  Changed();
}

void CAsmPage::ErrorLimitEdited() {
  if (CButton(Item(IDC_ASM_MAX_ERROR).hwnd).GetCheck() != kBoxChecked) return;
  CWindow edit = Item(IDC_ASM_MAX_ERROR_EDIT);
  std::string typed = maxError_.Read(edit.GetText());
  std::string text = NormaliseErrorLimit(typed);
  if (text != typed) {
    DWORD caret = 0;
    edit.Send(EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    SetErrorLimitText(text);
    if (caret > text.size()) caret = static_cast<DWORD>(text.size());
    edit.Send(EM_SETSEL, caret, caret);
  }
  logic_.MaxErrorEdited(text);
  Changed();
}

void CAsmPage::SetErrorLimitText(const std::string& text) {
  filling_ = true;
  Item(IDC_ASM_MAX_ERROR_EDIT).SetText(text);
  filling_ = false;
}

void CAsmPage::BrowseDirectories() {
  std::string list = logic_.Record().Dir;
  if (!EditFolderList(hwnd(), list)) return;
  logic_.SetDir(list);
  filling_ = true;
  Item(IDC_ASM_DIR).SetText(ShownText(list));
  filling_ = false;
  Changed();
}

bool CAsmPage::OnApply() {
  sheet_.ApplyFromPage("CAsmPage");
  return true;
}

void CAsmPage::OnDefault() {
  logic_.Default();
  ShowRecord();
}
