#include "ui/pages/ListPage.h"

#include "project/Language.h"
#include "toolchain/Captions.h"
#include "ui/pages/DirectoryChoice.h"
#include "ui/pages/OutputLogic.h"
#include "ui/pages/PageTables.h"
#include "ui/pages/ShownValue.h"
#include "ui/resources/ListPageIds.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"

namespace {

// The English build's captions; the Chinese ones are the templates' own.
const ControlCaption kListCaptions[] = {
    {IDC_LIST_DIR_LABEL, 29}, {IDC_LIST_DIR_BROWSE, 30}, {IDC_LIST_ASM, 31},       {IDC_LIST_COMPILER, 32},
    {IDC_LIST_MNEMONICS, 33}, {IDC_LIST_SOURCE, 34},     {IDC_LIST_DIAGNOSTICS, 35}, {IDC_LIST_CALLFRAME, 36},
    {IDC_LIST_MAP, 37},       {IDC_LIST_LOG, 38},
};

// Unique on the page together with the sheet's buttons (D, O, C, A).
const AccessKey kListKeys[] = {
    {IDC_LIST_DIR_LABEL, 'R'}, {IDC_LIST_DIR_BROWSE, 'B'}, {IDC_LIST_ASM, 'S'},       {IDC_LIST_COMPILER, 'P'},
    {IDC_LIST_MNEMONICS, 'M'}, {IDC_LIST_DIAGNOSTICS, 'N'}, {IDC_LIST_SOURCE, 'I'},   {IDC_LIST_CALLFRAME, 'F'},
    {IDC_LIST_MAP, 'L'},       {IDC_LIST_LOG, 'G'},
};

// The list page's boxes in ListBox order, and the three whose captions show the directory.
const int kListBoxIds[kListBoxCount] = {IDC_LIST_ASM,    IDC_LIST_COMPILER,  IDC_LIST_MNEMONICS, IDC_LIST_DIAGNOSTICS,
                                        IDC_LIST_SOURCE, IDC_LIST_CALLFRAME, IDC_LIST_MAP,       IDC_LIST_LOG};
const int kListTemplated[3] = {IDC_LIST_ASM, IDC_LIST_COMPILER, IDC_LIST_MAP};

}  // namespace

CListPage::CListPage(const std::string& caption, CXmlElement* output, CParamRecord& cParam,
                     AsmParamRecord& asmParam, LinkerRecord& linker)
    : CPropertyPage(IDD_LIST, caption), logic_(output, cParam, asmParam, linker) {}

bool CListPage::OnInit() {
  if (UseEnglish) SetCaptions(*this, kListCaptions);
  MarkAccessKeys(*this, kListKeys);  // before the templates are read
  CEdit(Item(IDC_LIST_DIR).hwnd).SetLimit(0);
  for (int i = 0; i < 3; ++i) templates_[i] = Item(kListTemplated[i]).GetText();
  logic_.Open();
  Show();
  return true;
}

void CListPage::ShowCaptions() {
  const std::string& directory = logic_.View().directory;
  Item(IDC_LIST_DIR).SetText(ShownText(directory));
  for (int i = 0; i < 3; ++i) Item(kListTemplated[i]).SetText(FillCaption(templates_[i], ShownCaptionPart(directory)));
}

void CListPage::Show() {
  const ListView& v = logic_.View();
  ShowCaptions();
  for (int i = 0; i < kListBoxCount; ++i) CButton(Item(kListBoxIds[i]).hwnd).SetCheck(v.box[i] ? 1 : 0);
  for (int box : {kListMnemonics, kListDiagnostics, kListSource, kListCallFrame})
    Item(kListBoxIds[box]).Enable(v.detailsEnabled);
}

bool CListPage::OnCommand(int code, int id, HWND control) {
  if (initialising_ || code != BN_CLICKED) return false;
  if (id == IDC_LIST_DIR_BROWSE) {
    Browse();
    return true;
  }
  int box = IndexOf(kListBoxIds, id);
  if (box < 0) return false;
  logic_.BoxClicked(box, CButton(control).GetCheck() == 1);
  Show();
  SetModified(true);
  return true;
}

void CListPage::Browse() {
  std::string chosen;
  if (!ChooseDirectory(hwnd(), logic_.View().directory, &chosen)) return;
  logic_.DirectoryChosen(chosen);
  ShowCaptions();
  SetModified(true);
}
