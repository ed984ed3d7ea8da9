#include "ui/window/Controls.h"

#include <commctrl.h>

#include <vector>

namespace {

const int kCheckStates[] = {BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE};

// Text of a list item whose length the control reports first; "" when it reports an error.
template <typename Window>
std::string ItemTextOf(const Window& w, UINT lengthMessage, UINT textMessage, int index) {
  LRESULT length = w.Send(lengthMessage, static_cast<WPARAM>(index));
  if (length < 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
  LRESULT got = w.Send(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  if (got < 0) return std::string();
  return std::string(buffer.data());
}

}  // namespace

int CButton::GetCheck() const {
  LRESULT state = Send(BM_GETCHECK);
  if (state == BST_CHECKED) return 1;
  if (state == BST_INDETERMINATE) return 2;
  return 0;
}

void CButton::SetCheck(int state) const {
  Send(BM_SETCHECK, static_cast<WPARAM>(kCheckStates[state >= 0 && state <= 2 ? state : 0]));
}

void CButton::SetThreeState(bool threeState) const {
  Send(BM_SETSTYLE, static_cast<WPARAM>(threeState ? BS_AUTO3STATE : BS_AUTOCHECKBOX), TRUE);
}

void CComboBox::Clear() const { Send(CB_RESETCONTENT); }
int CComboBox::Add(const std::string& text) const {
  return static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
int CComboBox::Insert(int at, const std::string& text) const {
  return static_cast<int>(Send(CB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.c_str())));
}
int CComboBox::Count() const { return static_cast<int>(Send(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
void CComboBox::SetCurSel(int index) const { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }
std::string CComboBox::ItemText(int index) const {
  return ItemTextOf(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

void CEdit::SetReadOnly(bool readOnly) const { Send(EM_SETREADONLY, readOnly ? TRUE : FALSE); }
void CEdit::SelectAll() const { Send(EM_SETSEL, 0, -1); }
void CEdit::SetLimit(int characters) const { Send(EM_SETLIMITTEXT, static_cast<WPARAM>(characters)); }

int CListBox::Count() const { return static_cast<int>(Send(LB_GETCOUNT)); }
int CListBox::Add(const std::string& text) const {
  return static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}
int CListBox::Insert(int at, const std::string& text) const {
  return static_cast<int>(Send(LB_INSERTSTRING, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.c_str())));
}
void CListBox::Delete(int index) const { Send(LB_DELETESTRING, static_cast<WPARAM>(index)); }
std::string CListBox::ItemText(int index) const { return ItemTextOf(*this, LB_GETTEXTLEN, LB_GETTEXT, index); }
int CListBox::GetCurSel() const { return static_cast<int>(Send(LB_GETCURSEL)); }
void CListBox::SetCurSel(int index) const { Send(LB_SETCURSEL, static_cast<WPARAM>(index)); }
LPARAM CListBox::ItemData(int index) const { return Send(LB_GETITEMDATA, static_cast<WPARAM>(index)); }
void CListBox::SetItemData(int index, LPARAM data) const {
  Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data);
}
void CListBox::Clear() const { Send(LB_RESETCONTENT); }

int CListView::Count() const { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }

int CListView::InsertItem(int at, const std::string& text, LPARAM value) const {
  LVITEMA item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = at;
  item.pszText = const_cast<char*>(text.c_str());
  item.lParam = value;
  return static_cast<int>(Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void CListView::SetItemText(int row, int sub, const std::string& text) const {
  LVITEMA item = {};
  item.iSubItem = sub;
  item.pszText = const_cast<char*>(text.c_str());
  Send(LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

std::string CListView::ItemText(int row, int sub) const {
  // The control copies at most the buffer's size; grow until the text fits, up to 1 MB.
  for (size_t size = 256;; size *= 4) {
    std::vector<char> buffer(size, '\0');
    LVITEMA item = {};
    item.iSubItem = sub;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(size);
    LRESULT got = Send(LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    if (got < 0) return std::string();
    if (got < static_cast<LRESULT>(size) - 1 || size >= (1u << 20)) return std::string(buffer.data());
  }
}

void CListView::DeleteItem(int row) const { Send(LVM_DELETEITEM, static_cast<WPARAM>(row)); }
void CListView::DeleteAll() const { Send(LVM_DELETEALLITEMS); }

int CListView::InsertColumn(int at, const std::string& caption, int width) const {
  LVCOLUMNA column = {};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  column.pszText = const_cast<char*>(caption.c_str());
  column.cx = width;
  column.iSubItem = at;
  return static_cast<int>(Send(LVM_INSERTCOLUMNA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&column)));
}

int CListView::Selected() const {
  return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void CListView::Select(int row) const {
  LVITEMA item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = 0;
  Send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
  if (row < 0) return;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  Send(LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}
