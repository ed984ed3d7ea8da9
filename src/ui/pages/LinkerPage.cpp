#include "ui/pages/LinkerPage.h"

#include "project/Language.h"
#include "project/ShowMessage.h"
#include "toolchain/Captions.h"
#include "ui/TabCaptions.h"
#include "ui/HostEditor.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/controls/BrowseRules.h"
#include "ui/controls/DirListDlg.h"
#include "ui/pages/PageTables.h"
#include "ui/resources/LinkerPageIds.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"
#include "ui/pages/ShownValue.h"

namespace {

const int kBoxIds[kLinkBoxCount] = {IDC_LINK_AUTO_LIBRARY, IDC_LINK_WARN_AS_ERROR, IDC_LINK_REMARKS,
                                    IDC_LINK_SEMIHOSTING};

// The captions that are not a box's (those come from the logic's table).
const ControlCaption kCaptions[] = {
    {IDC_LINK_CONFIG_LABEL, 100},        {IDC_LINK_INPUT_GROUP, 101},
    {IDC_LINK_KEEP_LABEL, 102},          {IDC_LINK_IMAGE_LABEL, 103},
    {IDC_LINK_IMAGE_SYMBOL_LABEL, 104},  {IDC_LINK_IMAGE_SECTION_LABEL, 105},
    {IDC_LINK_IMAGE_ALIGN_LABEL, 106},   {IDC_LINK_CONFIG_DEFINE_LABEL, 107},
    {IDC_LINK_DEFINE_LABEL, 108},        {IDC_LINK_EXTRA_LIB_LABEL, 112},
    {IDC_LINK_USERCMD_LABEL, 113},       {IDC_LINK_PREVIEW_LABEL, 114},
};

// Unique together with the sheet's buttons (D, O, C, A).
const AccessKey kKeys[] = {
    {IDC_LINK_CONFIG_LABEL, 'F'},        {IDC_LINK_CONFIG_EDIT, 'E'},      {IDC_LINK_KEEP_LABEL, 'K'},
    {IDC_LINK_IMAGE_LABEL, 'R'},         {IDC_LINK_IMAGE_SYMBOL_LABEL, 'Y'}, {IDC_LINK_IMAGE_SECTION_LABEL, 'S'},
    {IDC_LINK_IMAGE_ALIGN_LABEL, 'L'},   {IDC_LINK_CONFIG_DEFINE_LABEL, 'I'}, {IDC_LINK_DEFINE_LABEL, 'N'},
    {IDC_LINK_AUTO_LIBRARY, 'U'},        {IDC_LINK_WARN_AS_ERROR, 'W'},    {IDC_LINK_REMARKS, 'M'},
    {IDC_LINK_SEMIHOSTING, 'H'},         {IDC_LINK_EXTRA_LIB_LABEL, 'X'},  {IDC_LINK_USERCMD_LABEL, 'T'},
    {IDC_LINK_PREVIEW_LABEL, 'G'},
};

// The edits whose text is stored as it stands.
struct TextEdit {
  int control;
  LinkerText field;
};
const TextEdit kTextEdits[] = {
    {IDC_LINK_KEEP, kLinkKeep},           {IDC_LINK_CONFIG_DEFINE, kLinkConfigDefine},
    {IDC_LINK_DEFINE, kLinkDefine},       {IDC_LINK_EXTRA_LIB, kLinkExtraLibrary},
    {IDC_LINK_USERCMD, kLinkUseCmd},      {IDC_LINK_ENTRY, kLinkEntry},
};

const int kImageIds[] = {IDC_LINK_IMAGE_FILE, IDC_LINK_IMAGE_SYMBOL, IDC_LINK_IMAGE_SECTION,
                         IDC_LINK_IMAGE_ALIGN};

template <typename T, size_t N>
const T* Find(const T (&table)[N], int control) {
  for (const T& t : table)
    if (t.control == control) return &t;
  return nullptr;
}

}  // namespace

CLinkerPage::CLinkerPage(ISheetApply& sheet, LinkerRecord& record)
    : CPropertyPage(IDD_LINKER, str(kCaptionLinker)), sheet_(sheet), logic_(record) {}

bool CLinkerPage::OnInit() {
  SetCaptions();
  CComboBox entry(Item(IDC_LINK_ENTRY_KIND).hwnd);
  entry.Clear();
  for (const std::string& text : LinkerLogic::EntryItems()) entry.Add(text);
  // Texts of any length can be typed (the edits' typing limit is their maximum); long stored ones show cut.
  for (const TextEdit& e : kTextEdits) CEdit(Item(e.control).hwnd).SetLimit(0);
  for (int id : kImageIds) CEdit(Item(id).hwnd).SetLimit(0);
  CEdit(Item(IDC_LINK_CONFIG).hwnd).SetLimit(0);
  CEdit(Item(IDC_LINK_PREVIEW).hwnd).SetLimit(0);
  ShowRecord();
  return true;
}

void CLinkerPage::SetCaptions() {
  ::SetCaptions(*this, kCaptions);
  for (int i = 0; i < kLinkBoxCount; ++i)
    if (LinkerBoxTable(i).caption) Item(kBoxIds[i]).SetText(str(LinkerBoxTable(i).caption));
  // The caption table has no entry for the edit button; the template's text is the Chinese one.
  if (UseEnglish) Item(IDC_LINK_CONFIG_EDIT).SetText("Edit…");
  MarkAccessKeys(*this, kKeys);
}

void CLinkerPage::ShowRecord() {
  bool wasFilling = filling_;
  filling_ = true;
  LinkerView v = logic_.Show();
  Item(IDC_LINK_CONFIG).SetText(ShownText(ShownMacroPath(v.config)));
  CComboBox(Item(IDC_LINK_ENTRY_KIND).hwnd).SetCurSel(v.entryItem);
  Item(IDC_LINK_ENTRY).Enable(v.entryEnabled);
  Item(IDC_LINK_ENTRY).SetText(ShownText(v.entry));
  Item(IDC_LINK_KEEP).SetText(ShownText(v.keep));
  Item(IDC_LINK_CONFIG_DEFINE).SetText(ShownText(v.configDefine));
  Item(IDC_LINK_DEFINE).SetText(ShownText(v.define));
  Item(IDC_LINK_EXTRA_LIB).SetText(ShownText(v.extraLibrary));
  Item(IDC_LINK_USERCMD).SetText(ShownText(v.useCmd));
  for (int i = 0; i < kLinkBoxCount; ++i) CButton(Item(kBoxIds[i]).hwnd).SetCheck(v.box[i] ? 1 : 0);
  Item(IDC_LINK_IMAGE_FILE).SetText(image_[0].Show(ShownMacroPath(v.image.file)));
  Item(IDC_LINK_IMAGE_SYMBOL).SetText(image_[1].Show(v.image.symbol));
  Item(IDC_LINK_IMAGE_SECTION).SetText(image_[2].Show(v.image.section));
  Item(IDC_LINK_IMAGE_ALIGN).SetText(image_[3].Show(v.image.alignment));
  Item(IDC_LINK_PREVIEW).SetText(ShownPreview(logic_.Preview()));
  filling_ = wasFilling;
}

void CLinkerPage::Changed() {
  Fill(IDC_LINK_PREVIEW, ShownPreview(logic_.Preview()));
  SetModified(true);
}

void CLinkerPage::Fill(int id, const std::string& text) {
  bool wasFilling = filling_;
  filling_ = true;
  Item(id).SetText(text);
  filling_ = wasFilling;
}

void CLinkerPage::Rewrite(int id, const std::string& text) {
  CWindow edit = Item(id);
  DWORD start = 0, end = 0;
  edit.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  size_t oldLength = static_cast<size_t>(GetWindowTextLengthA(edit.hwnd));
  Fill(id, text);
  WPARAM caret = static_cast<WPARAM>(CaretAfterRewrite(end, oldLength, text.size()));
  edit.Send(EM_SETSEL, caret, static_cast<LPARAM>(caret));
}

bool CLinkerPage::OnCommand(int code, int id, HWND control) {
  if (filling_) return false;
  if (code == EN_CHANGE) {
    if (const TextEdit* e = Find(kTextEdits, id)) {
      logic_.SetText(e->field, TypedText(CWindow(control).GetText()));
      Changed();
      return true;
    }
    if (id == IDC_LINK_CONFIG) {
      ConfigTyped();
      return true;
    }
    if (IndexOf(kImageIds, id) >= 0) {
      ImageEdited();
      return true;
    }
    return false;
  }
  if (id == IDC_LINK_ENTRY_KIND && code == CBN_SELCHANGE) {
    EntryKindChosen();
    return true;
  }
  if (code != BN_CLICKED) return false;
  int box = IndexOf(kBoxIds, id);
  if (box >= 0) {
    logic_.BoxClicked(box, CButton(control).GetCheck() == 1);
    Changed();
    return true;
  }
  switch (id) {
    case IDC_LINK_CONFIG_BROWSE: BrowseConfig(); return true;
    case IDC_LINK_CONFIG_EDIT: EditConfig(); return true;
    case IDC_LINK_IMAGE_BROWSE: BrowseImage(); return true;
    case IDC_LINK_EXTRA_LIB_BROWSE: BrowseExtraLibraries(); return true;
  }
  return false;
}

void CLinkerPage::EntryKindChosen() {
  int item = CComboBox(Item(IDC_LINK_ENTRY_KIND).hwnd).GetCurSel();
  if (item != kLinkEntrySymbolItem && item != kLinkEntryByApplicationItem) return;
  Item(IDC_LINK_ENTRY).Enable(item == kLinkEntrySymbolItem);
  Fill(IDC_LINK_ENTRY, logic_.EntryChosen(item));
  Changed();
}

void CLinkerPage::ConfigTyped() {
  std::string typed = Item(IDC_LINK_CONFIG).GetText();
  std::string shown = ShownText(ShownMacroPath(logic_.ConfigEdited(TypedMacroPath(TypedText(typed)))));
  if (shown != typed) Rewrite(IDC_LINK_CONFIG, shown);
  Changed();
}

void CLinkerPage::BrowseConfig() {
  std::string chosen;
  if (!ChooseFileFrom(hwnd(), kLinkConfigFilter, logic_.ConfigBrowseStart(), &chosen)) return;
  Fill(IDC_LINK_CONFIG, ShownMacroPath(logic_.ConfigEdited(chosen)));
  Changed();
}

void CLinkerPage::EditConfig() {
  std::string path = LinkerLogic::ConfigFileToEdit(TypedMacroPath(Item(IDC_LINK_CONFIG).GetText()));
  if (path.empty()) ShowMessage(kLinkNoConfigFile, MB_OK);
  else OpenInHostEditor(path);
}

void CLinkerPage::ImageEdited() {
  ImageInput fields;
  // The four fields make one attribute: a field the user did not touch gives its whole value.
  std::string typed = Item(IDC_LINK_IMAGE_FILE).GetText();
  fields.file = TypedMacroPath(image_[0].Read(typed));
  fields.symbol = image_[1].Read(Item(IDC_LINK_IMAGE_SYMBOL).GetText());
  fields.section = image_[2].Read(Item(IDC_LINK_IMAGE_SECTION).GetText());
  fields.alignment = image_[3].Read(Item(IDC_LINK_IMAGE_ALIGN).GetText());
  std::string file = image_[0].Show(ShownMacroPath(logic_.ImageEdited(fields)));
  if (file != typed) Rewrite(IDC_LINK_IMAGE_FILE, file);
  Changed();
}

void CLinkerPage::BrowseImage() {
  std::string start = LinkerLogic::ImageBrowseStart(TypedMacroPath(Item(IDC_LINK_IMAGE_FILE).GetText()));
  std::string chosen;
  if (!ChooseFileFrom(hwnd(), kBrowseFileFilter, start, &chosen)) return;
  // The field takes the chosen file; its change rebuilds Image in the stored form.
  Item(IDC_LINK_IMAGE_FILE).SetText(chosen);
}

void CLinkerPage::BrowseExtraLibraries() {
  CDirListDlg dialog(logic_.Record().ExtraLibrary, kDirListFiles);
  if (dialog.DoModal(hwnd()) != IDOK) return;
  logic_.SetText(kLinkExtraLibrary, dialog.ListText());
  Fill(IDC_LINK_EXTRA_LIB, dialog.ListText());
  Changed();
}

bool CLinkerPage::OnApply() {
  sheet_.ApplyFromPage("CLinkerPage");
  return true;
}

void CLinkerPage::OnDefault() {
  logic_.Default();
  ShowRecord();
  SetModified(true);
}
