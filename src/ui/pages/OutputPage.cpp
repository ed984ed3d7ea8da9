#include "ui/pages/OutputPage.h"

#include "project/Language.h"
#include "toolchain/Captions.h"
#include "ui/pages/DirectoryChoice.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/OutputPageIds.h"
#include "ui/resources/ListPageIds.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"
#include "ui/pages/ShownValue.h"

namespace {

// The English build's captions; the Chinese ones are the templates' own.
const ControlCaption kOutputCaptions[] = {
    {IDC_OUT_GROUP, 20}, {IDC_OUT_DIR_LABEL, 21}, {IDC_OUT_DIR_BROWSE, 22}, {IDC_OUT_NAME_LABEL, 23},
    {IDC_OUT_DEBUG, 24}, {IDC_OUT_EXTRA, 25},     {IDC_OUT_TYPE_LABEL, 26}, {IDC_OUT_FILE_LABEL, 27},
};
// Unique on the page together with the sheet's buttons (D, O, C, A). The radio buttons take
// theirs with their captions' templates.
const AccessKey kOutputKeys[] = {
    {IDC_OUT_DIR_LABEL, 'R'}, {IDC_OUT_DIR_BROWSE, 'B'}, {IDC_OUT_NAME_LABEL, 'N'}, {IDC_OUT_DEBUG, 'G'},
    {IDC_OUT_EXTRA, 'X'},     {IDC_OUT_TYPE_LABEL, 'F'}, {IDC_OUT_FILE_LABEL, 'U'},
};
const char kExeKey = 'E', kLibKey = 'L';

}  // namespace


COutputPage::COutputPage(const std::string& caption, CXmlElement* output, LinkerRecord& linker)
    : CPropertyPage(IDD_OUTPUT, caption),
      logic_(output, linker, WithAccessKey(Localized("创建可执行文件 %s.out", "Create executable %s.out"), kExeKey),
             WithAccessKey(Localized("创建库文件 %s.a", "Create library %s.a"), kLibKey)) {}

bool COutputPage::OnInit() {
  if (UseEnglish) SetCaptions(*this, kOutputCaptions);
  MarkAccessKeys(*this, kOutputKeys);
  CComboBox type(Item(IDC_OUT_TYPE).hwnd);
  type.Clear();
  for (const char* name : kOutTypeNames) type.Add(name);
  // Names of any length can be typed; long stored ones show cut.
  CEdit(Item(IDC_OUT_NAME).hwnd).SetLimit(0);
  CEdit(Item(IDC_OUT_DIR).hwnd).SetLimit(0);
  logic_.Open();
  Show();
  return true;
}

void COutputPage::Show() {
  filling_ = true;
  const OutputView& v = logic_.View();
  Item(IDC_OUT_DIR).SetText(ShownText(v.directory));
  Item(IDC_OUT_NAME).SetText(ShownText(v.name));
  CButton(Item(IDC_OUT_EXE).hwnd).SetCheck(v.executable ? 1 : 0);
  CButton(Item(IDC_OUT_LIB).hwnd).SetCheck(v.executable ? 0 : 1);
  CButton(Item(IDC_OUT_DEBUG).hwnd).SetCheck(v.debugInfo ? 1 : 0);
  CButton(Item(IDC_OUT_EXTRA).hwnd).SetCheck(v.extra ? 1 : 0);
  CComboBox(Item(IDC_OUT_TYPE).hwnd).SetCurSel(v.type);
  ShowStates();
  ShowFollowing();
  filling_ = false;
}

void COutputPage::ShowStates() {
  const OutputView& v = logic_.View();
  Item(IDC_OUT_EXTRA).Enable(v.extraEnabled);
  Item(IDC_OUT_TYPE).Enable(v.typeEnabled);
  Item(IDC_OUT_FILE).Enable(v.typeEnabled);
}

void COutputPage::ShowFollowing() {
  bool filling = filling_;
  filling_ = true;
  const OutputView& v = logic_.View();
  Item(IDC_OUT_FILE).SetText(ShownText(v.extraFile));
  Item(IDC_OUT_EXE).SetText(v.exeCaption);
  Item(IDC_OUT_LIB).SetText(v.libCaption);
  filling_ = filling;
}

bool COutputPage::OnCommand(int code, int id, HWND control) {
  if (filling_ || initialising_) return false;
  switch (id) {
    case IDC_OUT_NAME:
      if (code != EN_CHANGE) return false;
      logic_.NameEdited(TypedText(CWindow(control).GetText()));
      ShowFollowing();
      break;
    case IDC_OUT_DIR_BROWSE:
      if (code != BN_CLICKED) return false;
      Browse();
      return true;
    case IDC_OUT_DEBUG:
      if (code != BN_CLICKED) return false;
      logic_.DebugInfoClicked(CButton(control).GetCheck() == 1);
      break;
    case IDC_OUT_EXTRA:
      if (code != BN_CLICKED) return false;
      logic_.ExtraClicked(CButton(control).GetCheck() == 1, CComboBox(Item(IDC_OUT_TYPE).hwnd).GetCurSel());
      ShowStates();
      ShowFollowing();
      break;
    case IDC_OUT_TYPE:
      if (code != CBN_SELCHANGE) return false;
      logic_.TypeSelected(CComboBox(control).GetCurSel());
      ShowFollowing();
      break;
    case IDC_OUT_EXE:
    case IDC_OUT_LIB:
      if (code != BN_CLICKED) return false;
      logic_.ModeSelected(CButton(Item(IDC_OUT_EXE).hwnd).GetCheck() == 1);
      ShowStates();
      break;
    default:
      return false;
  }
  SetModified(true);
  return true;
}

void COutputPage::Browse() {
  std::string chosen;
  if (!ChooseDirectory(hwnd(), logic_.View().directory, &chosen)) return;
  logic_.DirectoryChosen(chosen);
  filling_ = true;
  Item(IDC_OUT_DIR).SetText(ShownText(chosen));
  filling_ = false;
  SetModified(true);
}
