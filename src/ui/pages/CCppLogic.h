// The C/C++ compiler page without its window: which combo item and box state an IAR_CParam record
// shows, what a control change stores, and the preview composed by the compiler's own command-line
// builder. At configuration level every option is the section's own; at group or file level each
// inheritable option may instead come from the level above ("state_3" flag "1"), shown as an
// indeterminate box or as the combo box's last item.
#pragma once
#include <string>
#include <vector>

#include "project/XmlElement.h"
#include "settings/Sections.h"
#include "ui/pages/InheritMask.h"

// The four combo boxes and the eight check boxes, in the order the page lays them out.
enum CCppCombo { kCCppOptimization, kCCppLanguage, kCCppConformance, kCCppCpuMode, kCCppComboCount };
enum CCppBox {
  kCCppRequirePrototypes, kCCppInterwork, kCCppMultibyte, kCCppUnsignedChar, kCCppDebugInfo,
  kCCppRemarks, kCCppWarnAsErrors, kCCppIgnoreStdInclude, kCCppBoxCount
};

struct CCppComboItem {
  unsigned caption;   // caption table id of the item's text
  const char* value;  // the attribute value it stores
};

struct CCppComboInfo {
  unsigned caption;                // the label's caption id
  std::string CParamRecord::*member;
  int inherit;                     // "state_3" index
  const CCppComboItem* items;
  int count;
  int otherItem;                   // the item a value matching no item shows
};

struct CCppBoxInfo {
  unsigned caption;
  std::string CParamRecord::*member;
  int inherit;
  const char* checkedValue;
  const char* clearValue;
  // What the indeterminate state stores; null stores the default record's value.
  const char* indeterminateValue;
};

const CCppComboInfo& CCppComboTable(int combo);
const CCppBoxInfo& CCppBoxTable(int box);

// What the controls show for a record.
struct CCppView {
  int combo[kCCppComboCount];  // item index; at local level CCppComboTable(i).count is the last item
  int box[kCCppBoxCount];      // BoxState
  std::string define, userCmd, dir;
};

class CCppLogic {
 public:
  // Pads the record's "state_3" with "1" to 12 characters. At local level chain is the sheet's
  // inheritance chain of the element (nearest first, configuration's section last); at
  // configuration level it is empty.
  CCppLogic(CParamRecord& record, bool local, std::vector<const CXmlElement*> chain);

  bool Local() const { return local_; }
  const CParamRecord& Record() const { return record_; }

  // The combo box's item texts in order, with the last item at local level.
  std::vector<std::string> ComboItems(int combo) const;

  CCppView Show() const;

  // A box clicked into state (BoxState); a combo box's item chosen; the texts edited.
  void BoxClicked(int box, int state);
  void ComboChanged(int combo, int item);
  void SetDefine(const std::string& text) { record_.Define = text; }
  void SetUserCmd(const std::string& text) { record_.UserCmd = text; }
  // The list dialog's text: each ";"-separated directory in its macro form, joined with ";".
  void SetDirFromList(const std::string& listText);

  // The record's compiler options: BuildCompilerArguments over a temporary section holding the
  // record, with the chain and an empty listing directory. "" without an active configuration.
  std::string Preview() const;

  // The record := the default IAR_CParam record ("state_3" all "1").
  void Default();

 private:
  CParamRecord& record_;
  bool local_;
  std::vector<const CXmlElement*> chain_;
};
