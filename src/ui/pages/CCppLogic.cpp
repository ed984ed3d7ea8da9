#include "ui/pages/CCppLogic.h"

#include "cmdline/CompilerArguments.h"
#include "project/ProjectModel.h"
#include "settings/SectionFields.h"
#include "toolchain/Captions.h"
#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"
#include "ui/pages/ShownValue.h"

namespace {

const CCppComboItem kOptimizationItems[] = {
    {70, "-On"}, {71, "-Ol"}, {72, "-Om"}, {74, "-Oh"}, {76, "-Ohs"}, {75, "-Ohz"}};
const CCppComboItem kLanguageItems[] = {{54, ""}, {55, "--ec++"}, {56, "--eec++"}};
const CCppComboItem kConformanceItems[] = {{61, "-e"}, {60, ""}, {62, "--strict_ansi"}};
const CCppComboItem kCpuModeItems[] = {{64, "arm"}, {65, "thumb"}};

template <size_t N>
constexpr int Count(const CCppComboItem (&)[N]) { return static_cast<int>(N); }

// A value that matches no item shows otherItem: High(Size), Extend Embedded C++, Allow IAR
// Extensions, Thumb.
const CCppComboInfo kCombos[kCCppComboCount] = {
    {69, &CParamRecord::Optimization, kCInhOptimization, kOptimizationItems,
     Count(kOptimizationItems), 5},
    {66, &CParamRecord::Language, kCInhLanguage, kLanguageItems, Count(kLanguageItems), 2},
    {67, &CParamRecord::LanguageConformance, kCInhLanguageConformance, kConformanceItems,
     Count(kConformanceItems), 0},
    {68, &CParamRecord::CpuMode, kCInhCpuMode, kCpuModeItems, Count(kCpuModeItems), 1},
};

// A box shows checked when its attribute is non-empty, or, for the two whose checked value is
// empty, when it is empty. The indeterminate state stores the default record's value, except for
// the interwork box, whose indeterminate value is "--interwork" whatever the default says.
const CCppBoxInfo kBoxes[kCCppBoxCount] = {
    {57, &CParamRecord::RequirePrototypes, kCInhRequirePrototypes, "--require_prototypes", "", nullptr},
    {63, &CParamRecord::Interwork, kCInhInterwork, "--interwork", "", "--interwork"},
    {53, &CParamRecord::MultitypeSupport, kCInhMultitypeSupport, "--enable_multibytes", "", nullptr},
    {58, &CParamRecord::CharSignedUnsigned, kCInhCharSignedUnsigned, "", "--char_is_signed", nullptr},
    {77, &CParamRecord::DebugRelease, kCInhDebugRelease, "--debug", "", nullptr},
    {79, &CParamRecord::EnRemark, kCInhEnRemark, "--remarks", "", nullptr},
    {80, &CParamRecord::WarnAsErr, kCInhWarnAsErr, "--warnings_are_errors", "", nullptr},
    {78, &CParamRecord::StandInclude, kCInhStandInclude, "", "ARM\\INC", nullptr},
};

bool ValidCombo(int combo) { return combo >= 0 && combo < kCCppComboCount; }
bool ValidBox(int box) { return box >= 0 && box < kCCppBoxCount; }

}  // namespace

const CCppComboInfo& CCppComboTable(int combo) { return kCombos[ValidCombo(combo) ? combo : 0]; }
const CCppBoxInfo& CCppBoxTable(int box) { return kBoxes[ValidBox(box) ? box : 0]; }

CCppLogic::CCppLogic(CParamRecord& record, bool local, std::vector<const CXmlElement*> chain)
    : record_(record), local_(local), chain_(std::move(chain)) {
  PadInheritMask(record_.state_3, kCInhCount);
}

std::vector<std::string> CCppLogic::ComboItems(int combo) const {
  std::vector<std::string> texts;
  if (!ValidCombo(combo)) return texts;
  const CCppComboInfo& c = kCombos[combo];
  for (int i = 0; i < c.count; ++i) texts.push_back(str(c.items[i].caption));
  if (local_) texts.push_back(InheritItemText());
  return texts;
}

CCppView CCppLogic::Show() const {
  CCppView v;
  for (int i = 0; i < kCCppComboCount; ++i) {
    const CCppComboInfo& c = kCombos[i];
    const std::string& value = record_.*c.member;
    v.combo[i] = c.otherItem;
    for (int item = 0; item < c.count; ++item)
      if (value == c.items[item].value) {
        v.combo[i] = item;
        break;
      }
    if (local_ && InheritFlag(record_.state_3, c.inherit)) v.combo[i] = c.count;
  }
  for (int i = 0; i < kCCppBoxCount; ++i) {
    const CCppBoxInfo& b = kBoxes[i];
    bool empty = (record_.*b.member).empty();
    bool checked = *b.checkedValue ? !empty : empty;
    v.box[i] = checked ? kBoxChecked : kBoxClear;
    if (local_ && InheritFlag(record_.state_3, b.inherit)) v.box[i] = kBoxIndeterminate;
  }
  v.define = record_.Define;
  v.userCmd = record_.UserCmd;
  v.dir = record_.Dir;
  return v;
}

void CCppLogic::BoxClicked(int box, int state) {
  if (!ValidBox(box)) return;
  const CCppBoxInfo& b = kBoxes[box];
  std::string& value = record_.*b.member;
  if (state == kBoxChecked) value = b.checkedValue;
  else if (state == kBoxClear) value = b.clearValue;
  else value = b.indeterminateValue ? b.indeterminateValue : DefaultCParam().*b.member;
  SetInheritFlag(record_.state_3, b.inherit, state == kBoxIndeterminate);
}

void CCppLogic::ComboChanged(int combo, int item) {
  if (!ValidCombo(combo)) return;
  const CCppComboInfo& c = kCombos[combo];
  bool inherit = local_ && item == c.count;
  if (!inherit && (item < 0 || item >= c.count)) return;
  record_.*c.member = inherit ? DefaultCParam().*c.member : std::string(c.items[item].value);
  SetInheritFlag(record_.state_3, c.inherit, inherit);
}

void CCppLogic::SetDirFromList(const std::string& listText) {
  std::vector<std::string> pieces = SplitList(listText, ";");
  for (std::string& piece : pieces) piece = CollapsePathMacros(piece);
  record_.Dir = JoinList(pieces, ";");
}

std::string CCppLogic::Preview() const {
  // Without a configuration the builder would show its message on every change; the sheet never
  // opens then, so this only guards against a tree changed behind the page's back.
  if (!Model().ActiveConfiguration()) return std::string();
  CXmlElement section(kSecCParam);
  SetPreviewAttributes(&section, record_, CParamFields());
  SectionChain settings;
  settings.section = &section;
  settings.chain = chain_;
  std::string args;
  BuildCompilerArguments(args, settings, std::string());
  return args;
}

void CCppLogic::Default() { record_ = DefaultCParam(); }
