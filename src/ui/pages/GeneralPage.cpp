#include "ui/pages/GeneralPage.h"

#include "project/Language.h"
#include "toolchain/Captions.h"
#include "ui/TabCaptions.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/GeneralPageIds.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"
#include "ui/pages/ShownValue.h"

namespace {

// The English build's captions; the Chinese ones are the template's.
const ControlCaption kEnglishCaptions[] = {
    {IDC_GEN_TARGET_GROUP, 9},   {IDC_GEN_CORE_LABEL, 8},          {IDC_GEN_FPU_LABEL, 10},
    {IDC_GEN_ENDIAN_GROUP, 11},  {IDC_GEN_LITTLE, 12},             {IDC_GEN_BIG, 13},
    {IDC_GEN_LIBRARY_GROUP, 14}, {IDC_GEN_LIBRARY_LABEL, 15},      {IDC_GEN_DESCRIPTION_LABEL, 16},
    {IDC_GEN_PATH_LABEL, 17},    {IDC_GEN_PREVIEW_LABEL, 18},
};

// Unique together with the sheet's buttons (D, O, C, A).
const AccessKey kKeys[] = {
    {IDC_GEN_FPU_LABEL, 'F'},  {IDC_GEN_LITTLE, 'I'}, {IDC_GEN_BIG, 'B'},           {IDC_GEN_LIBRARY_LABEL, 'L'},
    {IDC_GEN_DESCRIPTION_LABEL, 'S'}, {IDC_GEN_PATH_LABEL, 'P'}, {IDC_GEN_PREVIEW_LABEL, 'R'},
};

}  // namespace

CGeneralPage::CGeneralPage(ISheetApply& sheet, GeneralRecord& record, std::string core)
    : CPropertyPage(IDD_GENERAL, str(kCaptionGeneral)), sheet_(sheet), logic_(record, std::move(core)) {}

bool CGeneralPage::OnInit() {
  if (UseEnglish) SetCaptions(*this, kEnglishCaptions);
  MarkAccessKeys(*this, kKeys);
  CComboBox fpu(Item(IDC_GEN_FPU).hwnd), library(Item(IDC_GEN_LIBRARY).hwnd);
  fpu.Clear();
  for (const char* text : kFpuTexts) fpu.Add(text);
  library.Clear();
  for (int i = 0; i < kLibraryChoices; ++i) library.Add(LibraryChoiceTable(i).text);
  ShowRecord();
  return true;
}

void CGeneralPage::ShowRecord() {
  filling_ = true;
  GeneralView v = logic_.Show();
  CButton little(Item(IDC_GEN_LITTLE).hwnd), big(Item(IDC_GEN_BIG).hwnd);
  little.SetCheck(0);
  big.SetCheck(0);
  (v.little ? little : big).SetCheck(1);
  Item(IDC_GEN_CORE).SetText(v.core);
  CComboBox(Item(IDC_GEN_FPU).hwnd).SetCurSel(v.fpu);
  CComboBox(Item(IDC_GEN_LIBRARY).hwnd).SetCurSel(v.library);
  ShowLibrary();
  ShowPreview();
  filling_ = false;
}

// The description, the path and the browse button follow the library choice.
void CGeneralPage::ShowLibrary() {
  GeneralView v = logic_.Show();
  bool wasFilling = filling_;
  filling_ = true;
  Item(IDC_GEN_DESCRIPTION).SetText(v.description);
  Item(IDC_GEN_PATH).SetText(ShownText(v.path));
  Item(IDC_GEN_BROWSE).Enable(v.browseEnabled);
  filling_ = wasFilling;
}

void CGeneralPage::ShowPreview() { Item(IDC_GEN_PREVIEW).SetText(ShownPreviewText(logic_.Preview())); }

void CGeneralPage::Changed() {
  ShowPreview();
  SetModified(true);
}

void CGeneralPage::ShowCore(const std::string& core) {
  logic_.SetCore(core);
  if (!hwnd()) return;
  Item(IDC_GEN_CORE).SetText(core);
  ShowPreview();
}

bool CGeneralPage::OnCommand(int code, int id, HWND control) {
  if (filling_) return false;
  if ((id == IDC_GEN_LITTLE || id == IDC_GEN_BIG) && code == BN_CLICKED) {
    logic_.EndianChosen(id == IDC_GEN_LITTLE);
    Changed();
    return true;
  }
  if (id == IDC_GEN_FPU && code == CBN_SELCHANGE) {
    logic_.FpuChosen(CComboBox(control).GetCurSel());
    Changed();
    return true;
  }
  if (id == IDC_GEN_LIBRARY && code == CBN_SELCHANGE) {
    logic_.LibraryChosen(CComboBox(control).GetCurSel());
    ShowLibrary();
    Changed();
    return true;
  }
  if (id == IDC_GEN_BROWSE && code == BN_CLICKED) {
    BrowseHeader();
    return true;
  }
  return false;
}

void CGeneralPage::BrowseHeader() {
  std::string chosen;
  if (!ChooseFileFrom(hwnd(), kHeaderFilter, logic_.BrowseStart(), &chosen)) return;
  logic_.HeaderChosen(chosen);
  ShowLibrary();
  Changed();
}

bool CGeneralPage::OnApply() {
  sheet_.ApplyFromPage("CGeneralPage");
  return true;
}
