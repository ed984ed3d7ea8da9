#include "ui/pages/AsmLogic.h"

#include <cctype>

#include "cmdline/AssemblerArguments.h"
#include "settings/SectionFields.h"
#include "ui/pages/ShownValue.h"

const char* const kAsmQuoteTexts[kAsmQuoteItems] = {"(  )", "[  ]", "{  }", "< >"};
const char* const kAsmQuoteValues[kAsmQuoteItems] = {"-M()", "-M[]", "-M{}", "-M<>"};
const char* const kAsmMaxErrorOffText = "100";

namespace {

// Checked and indeterminate store the checked value, except for the standard include box, whose
// indeterminate state keeps the directory (the default) like the clear state. The error limit's
// checked value is "-E" followed by the edit's number.
const AsmBoxInfo kBoxes[kAsmBoxCount] = {
    {86, &AsmParamRecord::DebugInfo, kAInhDebugInfo, kCheckedWhenNotEmpty, "-r", "", "-r"},
    {84, &AsmParamRecord::CaseSensitive, kAInhCaseSensitive, kCheckedWhenEqual, "-s+", "-s-", "-s+"},
    {85, &AsmParamRecord::Multibyte, kAInhMultibyte, kCheckedWhenNotEmpty, "-n", "", "-n"},
    {88, &AsmParamRecord::AlterRigstName, kAInhAlterRigstName, kCheckedWhenNotEmpty, "-j", "", "-j"},
    {90, &AsmParamRecord::MaxError, kAInhMaxError, kCheckedWhenNotEmpty, "-E", "", ""},
    {91, &AsmParamRecord::StandInclude, kAInhStandInclude, kCheckedWhenEmpty, "", "ARM\\INC", "ARM\\INC"},
    {89, &AsmParamRecord::Warning, kAInhWarning, kCheckedWhenEqual, "-w+", "-w-", "-w+"},
};

bool ValidBox(int box) { return box >= 0 && box < kAsmBoxCount; }

bool Shows(const AsmBoxInfo& b, const std::string& value) {
  switch (b.reading) {
    case kCheckedWhenNotEmpty: return !value.empty();
    case kCheckedWhenEmpty: return value.empty();
    case kCheckedWhenEqual: return value == b.checkedValue;
  }
  return false;
}

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text is the plain decimal form of a number from 0 to the cap: no sign, no leading zero.
bool IsPlainLimit(const std::string& text) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  return std::stoi(text) <= kAsmMaxErrorCap;
}

}  // namespace

const AsmBoxInfo& AsmBoxTable(int box) { return kBoxes[ValidBox(box) ? box : 0]; }

std::string NormaliseErrorLimit(const std::string& text) {
  if (text.empty() || IsPlainLimit(text)) return text;
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Saturates past the cap, so any number of digits is read safely.
  long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > kAsmMaxErrorCap) value = kAsmMaxErrorCap + 1;
  }
  if (negative || value < 1) return std::string();
  return std::to_string(value > kAsmMaxErrorCap ? kAsmMaxErrorCap : value);
}

AsmLogic::AsmLogic(AsmParamRecord& record, bool local, std::vector<const CXmlElement*> chain)
    : record_(record), local_(local), chain_(std::move(chain)) {
  PadInheritMask(record_.state_3, kAInhCount);
}

std::vector<std::string> AsmLogic::QuoteItems() const {
  std::vector<std::string> texts(kAsmQuoteTexts, kAsmQuoteTexts + kAsmQuoteItems);
  if (local_) texts.push_back(InheritItemText());
  return texts;
}

AsmView AsmLogic::Show() const {
  AsmView v;
  for (int i = 0; i < kAsmBoxCount; ++i) {
    const AsmBoxInfo& b = kBoxes[i];
    v.box[i] = Shows(b, record_.*b.member) ? kBoxChecked : kBoxClear;
    if (local_ && InheritFlag(record_.state_3, b.inherit)) v.box[i] = kBoxIndeterminate;
  }
  v.quote = kAsmQuoteUnchanged;
  for (int item = 0; item < kAsmQuoteItems; ++item)
    if (record_.MacroQuote == kAsmQuoteValues[item]) v.quote = item;
  if (local_ && InheritFlag(record_.state_3, kAInhMacroQuote)) v.quote = kAsmQuoteInherit;

  v.maxErrorEnabled = v.box[kAsmMaxError] == kBoxChecked;
  // The number after "-E"; a value too short to have one shows nothing.
  const std::string& limit = record_.MaxError;
  v.maxErrorText = !v.maxErrorEnabled ? std::string(kAsmMaxErrorOffText)
                   : limit.size() > 2 ? limit.substr(2) : std::string();
  v.define = record_.Define;
  v.dir = record_.Dir;
  v.userCmd = record_.UserCmd;
  return v;
}

void AsmLogic::BoxClicked(int box, int state, const std::string& editText) {
  if (!ValidBox(box)) return;
  const AsmBoxInfo& b = kBoxes[box];
  std::string& value = record_.*b.member;
  if (box == kAsmMaxError)
    value = state == kBoxChecked && !editText.empty() ? b.checkedValue + editText : std::string();
  else if (state == kBoxClear) value = b.clearValue;
  else if (state == kBoxChecked) value = b.checkedValue;
  else value = b.indeterminateValue;
  SetInheritFlag(record_.state_3, b.inherit, state == kBoxIndeterminate);
}

void AsmLogic::QuoteChanged(int item) {
  bool inherit = local_ && item == kAsmQuoteInherit;
  if (!inherit && (item < 0 || item >= kAsmQuoteItems)) return;
  record_.MacroQuote = inherit ? DefaultAsmParam().MacroQuote : std::string(kAsmQuoteValues[item]);
  SetInheritFlag(record_.state_3, kAInhMacroQuote, inherit);
}

void AsmLogic::MaxErrorEdited(const std::string& text) {
  record_.MaxError = text.empty() ? std::string() : "-E" + text;
}

std::string AsmLogic::Preview() const {
  CXmlElement section(kSecAsmParam);
  SetPreviewAttributes(&section, record_, AsmParamFields());
  SectionChain settings;
  settings.section = &section;
  settings.chain = chain_;
  std::string args;
  BuildAssemblerArguments(args, settings, std::string());
  return args;
}

void AsmLogic::Default() { record_ = DefaultAsmParam(); }
