// The assembler page without its window: what an IAR_AsmParam record shows, what a control change
// stores, the error-limit edit's normalisation, and the preview composed by the assembler's own
// command-line builder. At group or file level each option may come from the level above
// ("state_3" flag "1"), shown as an indeterminate box or as the combo box's fifth item.
#pragma once
#include <string>
#include <vector>

#include "project/XmlElement.h"
#include "settings/Sections.h"
#include "ui/pages/InheritMask.h"

// The seven check boxes in the order the page lays them out.
enum AsmBox {
  kAsmDebugInfo, kAsmCaseSensitive, kAsmMultibyte, kAsmAlternativeNames, kAsmMaxError,
  kAsmIgnoreStdInclude, kAsmWarnings, kAsmBoxCount
};

// When a box shows checked.
enum AsmBoxReading { kCheckedWhenNotEmpty, kCheckedWhenEmpty, kCheckedWhenEqual };

struct AsmBoxInfo {
  unsigned caption;
  std::string AsmParamRecord::*member;
  int inherit;               // "state_3" index
  AsmBoxReading reading;
  const char* checkedValue;
  const char* clearValue;
  const char* indeterminateValue;
};

const AsmBoxInfo& AsmBoxTable(int box);

// The macro quote combo box: four items, and at local level the fifth that inherits.
constexpr int kAsmQuoteItems = 4;
constexpr int kAsmQuoteInherit = 4;
constexpr int kAsmQuoteUnchanged = -1;  // Show: leave the selection as it is
extern const char* const kAsmQuoteTexts[kAsmQuoteItems];   // "(  )", "[  ]", "{  }", "< >"
extern const char* const kAsmQuoteValues[kAsmQuoteItems];  // "-M()", "-M[]", "-M{}", "-M<>"

// The error-limit edit's text shown while the limit is off or inherited.
extern const char* const kAsmMaxErrorOffText;  // "100"
constexpr int kAsmMaxErrorCap = 1000;

// The error-limit edit's text after the user typed: "" stays; the exact decimal form of 0 to 1000
// stays; anything else becomes its leading number (leading blanks, optional sign, digits) in
// decimal, capped at 1000, or "" when that number is below 1 or missing ("0012" -> "12",
// "5000" -> "1000", "abc" -> "").
std::string NormaliseErrorLimit(const std::string& text);

struct AsmView {
  int box[kAsmBoxCount];   // BoxState
  int quote;               // 0-3, kAsmQuoteInherit, or kAsmQuoteUnchanged
  bool maxErrorEnabled;    // the error-limit edit
  std::string maxErrorText, define, dir, userCmd;
};

class AsmLogic {
 public:
  // Pads the record's "state_3" with "1" to 8 characters. chain as for the C/C++ page.
  AsmLogic(AsmParamRecord& record, bool local, std::vector<const CXmlElement*> chain);

  bool Local() const { return local_; }
  const AsmParamRecord& Record() const { return record_; }

  std::vector<std::string> QuoteItems() const;

  // What the controls show. Reading an empty MaxError stores "" (it already is).
  AsmView Show() const;

  // A box clicked into state. For the error-limit box editText is the edit's text: checked
  // stores "-E" + that text ("" for an empty text), clear and indeterminate store ""; the edit is
  // enabled exactly while the box is checked and shows kAsmMaxErrorOffText otherwise.
  void BoxClicked(int box, int state, const std::string& editText = std::string());
  void QuoteChanged(int item);
  // The error-limit edit's text (already normalised) while its box is checked: "-E" + text, or
  // "" for an empty text.
  void MaxErrorEdited(const std::string& text);
  void SetDefine(const std::string& text) { record_.Define = text; }
  void SetUserCmd(const std::string& text) { record_.UserCmd = text; }
  void SetDir(const std::string& text) { record_.Dir = text; }

  // BuildAssemblerArguments over a temporary section holding the record, with the chain and an
  // empty listing directory.
  std::string Preview() const;

  // The record := the default IAR_AsmParam record ("state_3" all "1").
  void Default();

 private:
  AsmParamRecord& record_;
  bool local_;
  std::vector<const CXmlElement*> chain_;
};
