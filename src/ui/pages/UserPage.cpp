#include "ui/pages/UserPage.h"

#include "project/Language.h"
#include "toolchain/Captions.h"
#include "toolchain/Paths.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/resources/UserPageIds.h"
#include "ui/window/AccessKeys.h"
#include "ui/window/Controls.h"
#include "ui/pages/ShownValue.h"

namespace {

int CheckId(int slot) { return IDC_USER_CHECK + IDC_USER_SLOT_STEP * slot; }
int TextId(int slot) { return IDC_USER_TEXT + IDC_USER_SLOT_STEP * slot; }
int BrowseId(int slot) { return IDC_USER_BROWSE + IDC_USER_SLOT_STEP * slot; }

// The slot whose control has this id (offset: 0 check box, 1 edit, 2 button), or -1.
int SlotOf(int id, int offset) {
  int relative = id - IDC_USER_CHECK - offset;
  if (relative < 0 || relative % IDC_USER_SLOT_STEP != 0) return -1;
  int slot = relative / IDC_USER_SLOT_STEP;
  return slot < kUserSlotCount ? slot : -1;
}

// str() ids of the group captions, the two commands' check boxes and the browse buttons.
const unsigned kBeforeCompileCaption = 40, kRunFirstCaption = 41, kRunSecondCaption = 42,
               kBeforeBuildCaption = 43, kAfterBuildCaption = 44, kBrowseCaption = 45;

// The English build's captions (the Chinese ones are the template's own).
void SetEnglishCaptions(const CDialog& page) {
  if (!UseEnglish) return;
  page.Item(IDC_USER_BFC_GROUP).SetText(str(kBeforeCompileCaption));
  page.Item(IDC_USER_BFB_GROUP).SetText(str(kBeforeBuildCaption));
  page.Item(IDC_USER_AFB_GROUP).SetText(str(kAfterBuildCaption));
  for (int slot = 0; slot < kUserSlotCount; ++slot) {
    page.Item(CheckId(slot)).SetText(str(slot % 2 == 0 ? kRunFirstCaption : kRunSecondCaption));
    page.Item(BrowseId(slot)).SetText(str(kBrowseCaption));
  }
}

// Per slot, in slot order: the check box's key and the browse button's; unique together with the
// sheet's buttons (D, O, C, A).
const char kCheckKeys[kUserSlotCount] = {'R', 'U', 'N', 'E', 'X', 'M'};
const char kBrowseKeys[kUserSlotCount] = {'B', 'W', 'S', 'F', 'G', 'H'};

void MarkKeys(const CDialog& page) {
  for (int slot = 0; slot < kUserSlotCount; ++slot) {
    const AccessKey keys[] = {{CheckId(slot), kCheckKeys[slot]}, {BrowseId(slot), kBrowseKeys[slot]}};
    MarkAccessKeys(page, keys);
  }
}

}  // namespace

CUserPage::CUserPage(const std::string& caption, CXmlElement* copy)
    : CPropertyPage(IDD_USER, caption), logic_(copy) {}

bool CUserPage::OnInit() {
  SetEnglishCaptions(*this);
  MarkKeys(*this);
  // Commands of any length can be typed; a long stored one shows cut and is stored back whole.
  for (int slot = 0; slot < kUserSlotCount; ++slot) CEdit(Item(TextId(slot)).hwnd).SetLimit(0);
  Show(logic_.Load());
  logic_.MarkOpened();
  return true;
}

UserSlots CUserPage::ControlValues() const {
  UserSlots slots;
  for (int slot = 0; slot < kUserSlotCount; ++slot) {
    slots.flag[slot] = CButton(Item(CheckId(slot)).hwnd).GetCheck() == 1 ? 1 : 0;
    slots.text[slot] = shown_[slot].Read(Item(TextId(slot)).GetText());
  }
  return slots;
}

void CUserPage::Show(const UserSlots& slots) {
  filling_ = true;
  for (int slot = 0; slot < kUserSlotCount; ++slot) {
    CButton(Item(CheckId(slot)).hwnd).SetCheck(slots.flag[slot] != 0 ? 1 : 0);
    Item(TextId(slot)).SetText(shown_[slot].Show(slots.text[slot]));
  }
  filling_ = false;
}

bool CUserPage::OnCommand(int code, int id, HWND) {
  if (filling_ || initialising_) return false;
  if (code == BN_CLICKED && SlotOf(id, 0) >= 0) {
    SetModified(true);
    return true;
  }
  if (code == EN_CHANGE && SlotOf(id, 1) >= 0) {
    SetModified(true);
    return true;
  }
  int slot = SlotOf(id, 2);
  if (code == BN_CLICKED && slot >= 0) {
    Browse(slot);
    return true;
  }
  return false;
}

void CUserPage::Browse(int slot) {
  UserSlots slots = ControlValues();
  std::string chosen;
  if (!ChooseProgram(hwnd(), slots.text[slot], &chosen)) return;
  std::string form = ProjectRelativeForm(chosen, ProjectPath());
  if (!form.empty()) slots.text[slot] = form;
  Show(slots);
  SetModified(true);
}

void CUserPage::StoreControls() {
  if (!hwnd()) return;
  logic_.Store(ControlValues());
}
