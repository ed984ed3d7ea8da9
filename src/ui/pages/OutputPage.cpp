#include "ui/pages/OutputPage.h"

#include "project/Language.h"
#include "toolchain/Captions.h"
#include "toolchain/Paths.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/ListPage.h"
#include "ui/resources/OutputPage.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"
#include "win32/AnsiChars.h"

namespace {

// The English build's captions; the Chinese ones are the templates' own.
const ControlCaption kOutputCaptions[] = {
    {IDC_OUT_GROUP, 20}, {IDC_OUT_DIR_LABEL, 21}, {IDC_OUT_DIR_BROWSE, 22}, {IDC_OUT_NAME_LABEL, 23},
    {IDC_OUT_DEBUG, 24}, {IDC_OUT_EXTRA, 25},     {IDC_OUT_TYPE_LABEL, 26}, {IDC_OUT_FILE_LABEL, 27},
};
const ControlCaption kListCaptions[] = {
    {IDC_LIST_DIR_LABEL, 29}, {IDC_LIST_DIR_BROWSE, 30}, {IDC_LIST_ASM, 31},       {IDC_LIST_COMPILER, 32},
    {IDC_LIST_MNEMONICS, 33}, {IDC_LIST_SOURCE, 34},     {IDC_LIST_DIAGNOSTICS, 35}, {IDC_LIST_CALLFRAME, 36},
    {IDC_LIST_MAP, 37},       {IDC_LIST_LOG, 38},
};

// Unique on each page together with the sheet's buttons (D, O, C, A). The output page's radio
// buttons take theirs with their captions' templates.
const AccessKey kOutputKeys[] = {
    {IDC_OUT_DIR_LABEL, 'R'}, {IDC_OUT_DIR_BROWSE, 'B'}, {IDC_OUT_NAME_LABEL, 'N'}, {IDC_OUT_DEBUG, 'G'},
    {IDC_OUT_EXTRA, 'X'},     {IDC_OUT_TYPE_LABEL, 'F'}, {IDC_OUT_FILE_LABEL, 'U'},
};
const char kExeKey = 'E', kLibKey = 'L';
const AccessKey kListKeys[] = {
    {IDC_LIST_DIR_LABEL, 'R'}, {IDC_LIST_DIR_BROWSE, 'B'}, {IDC_LIST_ASM, 'S'},       {IDC_LIST_COMPILER, 'P'},
    {IDC_LIST_MNEMONICS, 'M'}, {IDC_LIST_DIAGNOSTICS, 'N'}, {IDC_LIST_SOURCE, 'I'},   {IDC_LIST_CALLFRAME, 'F'},
    {IDC_LIST_MAP, 'L'},       {IDC_LIST_LOG, 'G'},
};

// The list page's boxes in ListBox order, and the three whose captions show the directory.
const int kListBoxIds[kListBoxCount] = {IDC_LIST_ASM,    IDC_LIST_COMPILER,  IDC_LIST_MNEMONICS, IDC_LIST_DIAGNOSTICS,
                                        IDC_LIST_SOURCE, IDC_LIST_CALLFRAME, IDC_LIST_MAP,       IDC_LIST_LOG};
const int kListTemplated[3] = {IDC_LIST_ASM, IDC_LIST_COMPILER, IDC_LIST_MAP};

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder the chooser starts at for a directory of the page: the directory, or, when it does
// not exist yet (an output folder before the first build), the nearest folder above it that does.
std::string ChooserStart(const std::string& directory) {
  std::string start = FolderChooserStart(directory, ProjectDirectory());
  std::string full = start.empty() ? start : FullPath(start);
  if (!full.empty()) start = full;
  while (!start.empty() && !IsFolder(start)) {
    start = FolderAbove(start);
  }
  // The chooser takes a folder without its trailing "\" (a drive's root keeps it).
  if (start.size() > 3 && EndsWithAnsiChar(start, '\\')) start.pop_back();
  return start;
}

// A folder from the chooser, starting at directory; false when cancelled.
bool ChooseDirectory(HWND owner, const std::string& directory, std::string* chosen) {
  std::string folder;
  if (!ChooseFolder(owner, ChooserStart(directory), &folder)) return false;
  *chosen = ChosenFolderForm(folder, ProjectPath());
  return true;
}

}  // namespace

// ---- output page ----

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
  // Long stored names are shown whole.
  CEdit(Item(IDC_OUT_NAME).hwnd).SetLimit(0);
  CEdit(Item(IDC_OUT_DIR).hwnd).SetLimit(0);
  logic_.Open();
  Show();
  return true;
}

void COutputPage::Show() {
  filling_ = true;
  const OutputView& v = logic_.View();
  Item(IDC_OUT_DIR).SetText(v.directory);
  Item(IDC_OUT_NAME).SetText(v.name);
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
  Item(IDC_OUT_FILE).SetText(v.extraFile);
  Item(IDC_OUT_EXE).SetText(v.exeCaption);
  Item(IDC_OUT_LIB).SetText(v.libCaption);
  filling_ = filling;
}

bool COutputPage::OnCommand(int code, int id, HWND control) {
  if (filling_ || initialising_) return false;
  switch (id) {
    case IDC_OUT_NAME:
      if (code != EN_CHANGE) return false;
      logic_.NameEdited(CWindow(control).GetText());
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
  Item(IDC_OUT_DIR).SetText(chosen);
  filling_ = false;
  SetModified(true);
}

// ---- list page ----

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
  Item(IDC_LIST_DIR).SetText(directory);
  for (int i = 0; i < 3; ++i) Item(kListTemplated[i]).SetText(FillCaption(templates_[i], directory));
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
