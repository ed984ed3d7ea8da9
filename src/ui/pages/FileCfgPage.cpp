#include "ui/pages/FileCfgPage.h"

#include "ui/resources/FileCfgPageIds.h"
#include "toolchain/PathMacros.h"
#include "project/Language.h"
#include "ui/pages/PageTables.h"
#include "toolchain/Paths.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"

namespace {

// The English build's captions; the Chinese ones are the template's own.
const ControlText kEnglishCaptions[] = {
    {IDC_FILECFG_PATH_LABEL, "Path:"},  {IDC_FILECFG_TYPE_LABEL, "File type:"},
    {IDC_FILECFG_INCLUDE, "Include when building the target (project)"},
    {IDC_FILECFG_SIZE_LABEL, "Size:"}, {IDC_FILECFG_MODIFIED_LABEL, "Last modified:"},
};
// Unique together with the sheet's buttons (D, O, C, A).
const AccessKey kKeys[] = {
    {IDC_FILECFG_PATH_LABEL, 'P'}, {IDC_FILECFG_TYPE_LABEL, 'T'}, {IDC_FILECFG_INCLUDE, 'I'},
    {IDC_FILECFG_SIZE_LABEL, 'S'}, {IDC_FILECFG_MODIFIED_LABEL, 'M'},
};
// Posted to itself once the page is shown: the focus goes to the path field.
const UINT kFocusPathMessage = WM_APP + 1;

bool FileFacts(const std::string& path, uint64_t* size, LocalTime* time) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return false;
  *size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  FILETIME local;
  SYSTEMTIME t;
  if (!FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &t)) return false;
  *time = {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
  return true;
}

// The file's full path when something exists there, else "". A relative path is taken from the
// project's folder, whatever the current folder is.
std::string FilePath(const char* relativePath) {
  if (!relativePath || !*relativePath) return std::string();
  std::string path = ExpandPathMacros(relativePath);
  if (!IsAbsolutePath(path) && !ProjectDirectory().empty()) path = ProjectDirectory() + path;
  return ResolveExistingPath(path);
}

}  // namespace

CFileCfgPage::CFileCfgPage(ISheetApply& sheet, CXmlElement* element, bool isGroup)
    : CPropertyPage(IDD_FILECFG, FilePageCaption()),
      sheet_(sheet),
      element_(element),
      isGroup_(isGroup),
      setting_(new InclusionSetting(element, isGroup)) {
  opening_ = current_ = setting_->Stored();
}

CFileCfgPage::~CFileCfgPage() = default;

bool CFileCfgPage::OnInit() {
  if (UseEnglish) SetTexts(*this, kEnglishCaptions);
  MarkAccessKeys(*this, kKeys);
  CButton box(Item(IDC_FILECFG_INCLUDE).hwnd);
  box.SetThreeState(true);
  opening_ = current_ = setting_->Stored();
  box.SetCheck(current_);
  CComboBox type(Item(IDC_FILECFG_TYPE).hwnd);
  for (int i = 0; i < kFileTypeEntries; ++i) type.Add(FileTypeEntry(i));
  if (isGroup_) {
    for (int id : {IDC_FILECFG_PATH, IDC_FILECFG_TYPE, IDC_FILECFG_SIZE, IDC_FILECFG_MODIFIED}) Item(id).Enable(false);
    // A group has no path, size or time: those fields and their labels are not shown at all.
    for (int id : {IDC_FILECFG_PATH, IDC_FILECFG_SIZE, IDC_FILECFG_MODIFIED}) {
      HWND field = Item(id).hwnd;
      CWindow(field).Show(false);
      CWindow(GetWindow(field, GW_HWNDPREV)).Show(false);  // the label precedes its field
    }
  } else {
    ShowFile();
  }
  return true;
}

void CFileCfgPage::ShowFile() {
  std::string path = FilePath(element_->Attribute("RelativePath"));
  int fileType = 0;
  element_->AttributeInt("FileType", &fileType);
  CComboBox(Item(IDC_FILECFG_TYPE).hwnd).SetCurSel(FileTypeIndex(fileType));
  uint64_t size = 0;
  LocalTime time = {};
  if (FileFacts(path, &size, &time)) {
    Item(IDC_FILECFG_SIZE).SetText(SizeText(size));
    Item(IDC_FILECFG_MODIFIED).SetText(TimeText(time));
  }
  CEdit edit(Item(IDC_FILECFG_PATH).hwnd);
  edit.SetText(path);
  edit.SelectAll();
}

void CFileCfgPage::ReadBox() {
  current_ = static_cast<InclusionState>(CButton(Item(IDC_FILECFG_INCLUDE).hwnd).GetCheck());
}

bool CFileCfgPage::OnCommand(int code, int id, HWND) {
  if (id == IDC_FILECFG_INCLUDE && code == BN_CLICKED) {
    ReadBox();
    SetModified();
    return true;
  }
  return false;
}

bool CFileCfgPage::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != kFocusPathMessage) return false;
  HWND path = Item(IDC_FILECFG_PATH).hwnd;
  if (path && IsWindowEnabled(path)) SetFocus(path);
  result = 0;
  return true;
}

bool CFileCfgPage::OnSetActive() {
  PostMessageA(hwnd(), kFocusPathMessage, 0, 0);
  return true;
}

bool CFileCfgPage::OnApply() {
  ReadBox();
  sheet_.ApplyFromPage("CFileCfgPage");
  setting_->Store(current_);
  return true;
}

void CFileCfgPage::OnDefault() {
  current_ = kAsParent;
  CButton(Item(IDC_FILECFG_INCLUDE).hwnd).SetCheck(current_);
  SetModified();
}
