#include "ui/controls/ListBoxRules.h"

EditEnd EndEditAction(const std::string& editorText, const std::string& oldText, bool cancel) {
  if (cancel) return oldText.empty() ? EditEnd::Remove : EditEnd::Keep;
  return editorText.empty() ? EditEnd::Remove : EditEnd::Replace;
}

int MoveUpTarget(int index, int count) {
  return index > 0 && index < count ? index - 1 : -1;
}

int MoveDownTarget(int index, int count) {
  return index >= 0 && index + 1 < count ? index + 1 : -1;
}

int DropIndex(int from, int before, int count) {
  if (from < 0 || from >= count) return -1;
  if (before < 0 || before > count) before = count;
  int to = before > from ? before - 1 : before;
  return to == from ? -1 : to;
}

namespace {
struct KeyRule {
  unsigned vk;
  bool control;
  ListKey action;
};
// Virtual-key codes: F2 0x71, Delete 0x2E, Left 0x25, Up 0x26, Right 0x27, Down 0x28.
const KeyRule kKeyRules[] = {
    {0x71, false, ListKey::Edit},    {0x2E, false, ListKey::Remove},
    {0x25, true, ListKey::MoveUp},   {0x26, true, ListKey::MoveUp},
    {0x27, true, ListKey::MoveDown}, {0x28, true, ListKey::MoveDown},
};
}  // namespace

ListKey ListKeyAction(unsigned vk, bool control) {
  for (const KeyRule& rule : kKeyRules) {
    if (rule.vk == vk && (!rule.control || control)) return rule.action;
  }
  return ListKey::None;
}

InPlaceAnswer AnswerInPlace(int kind, unsigned key, bool focusStaysInEdit) {
  switch (kind) {
    case kInPlaceKey:
      if (key == kKeyEscape) return InPlaceAnswer::Cancel;
      return key == kKeyEnter ? InPlaceAnswer::Accept : InPlaceAnswer::None;
    case kInPlaceBrowse:
      return InPlaceAnswer::Browse;
    case kInPlaceLostFocus:
      return focusStaysInEdit ? InPlaceAnswer::None : InPlaceAnswer::Accept;
    default:
      return InPlaceAnswer::None;
  }
}
