#include <gtest/gtest.h>

#include <string>

#include "ProjectFixture.h"
#include "ui/pages/AsmLogic.h"

class AsmPageLogic : public ProjectFixture {
 protected:
  AsmParamRecord record = DefaultAsmParam();
};

TEST(AsmErrorLimit, Normalisation) {
  struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"", ""},          {"0", "0"},        {"12", "12"},       {"1000", "1000"},
      {"0012", "12"},    {"5000", "1000"},  {"1001", "1000"},   {"abc", ""},
      {"00", ""},        {"-5", ""},        {"+7", "7"},        {"  42", "42"},
      {"12abc", "12"},   {"-0", ""},        {" ", ""},          {"99999999999999999999", "1000"},
  };
  for (const auto& c : cases) EXPECT_EQ(NormaliseErrorLimit(c.typed), c.shown) << c.typed;
}

TEST_F(AsmPageLogic, DefaultRecordAtConfigurationLevel) {
  AsmLogic logic(record, false, {});
  AsmView v = logic.Show();
  const int expected[kAsmBoxCount] = {1, 1, 0, 1, 0, 0, 1};
  for (int i = 0; i < kAsmBoxCount; ++i) EXPECT_EQ(v.box[i], expected[i]) << "box " << i;
  EXPECT_EQ(v.quote, 3);  // "< >"
  EXPECT_FALSE(v.maxErrorEnabled);
  EXPECT_EQ(v.maxErrorText, "100");
  EXPECT_EQ(logic.Preview(), R"( "--cpu" "ARM7TDMI" "--fpu" "None" "-IC:\EW\ARM\INC"\)"
                             R"( "-w+" "-j" "-M<>" "-r" "-s+")");
}

TEST_F(AsmPageLogic, BoxesAndQuoteReadTheirAttributes) {
  using A = AsmParamRecord;
  struct {
    int box;
    std::string AsmParamRecord::*attribute;
    const char* value;
    int state;
  } cases[] = {
      {kAsmDebugInfo, &A::DebugInfo, "", 0},           {kAsmDebugInfo, &A::DebugInfo, "x", 1},
      {kAsmCaseSensitive, &A::CaseSensitive, "-s-", 0}, {kAsmCaseSensitive, &A::CaseSensitive, "", 0},
      {kAsmMultibyte, &A::Multibyte, "-n", 1},         {kAsmAlternativeNames, &A::AlterRigstName, "", 0},
      {kAsmIgnoreStdInclude, &A::StandInclude, "", 1}, {kAsmIgnoreStdInclude, &A::StandInclude, "ARM\\INC", 0},
      {kAsmWarnings, &A::Warning, "-w-", 0},           {kAsmWarnings, &A::Warning, "-w+", 1},
      {kAsmMaxError, &A::MaxError, "-E7", 1},          {kAsmMaxError, &A::MaxError, "", 0},
  };
  for (const auto& c : cases) {
    AsmParamRecord r = DefaultAsmParam();
    r.*c.attribute = c.value;
    EXPECT_EQ(AsmLogic(r, false, {}).Show().box[c.box], c.state) << "box " << c.box << " " << c.value;
  }
  struct {
    const char* value;
    int item;
  } quotes[] = {{"-M()", 0}, {"-M[]", 1}, {"-M{}", 2}, {"-M<>", 3}, {"-M''", kAsmQuoteUnchanged}};
  for (const auto& q : quotes) {
    AsmParamRecord r = DefaultAsmParam();
    r.MacroQuote = q.value;
    EXPECT_EQ(AsmLogic(r, false, {}).Show().quote, q.item) << q.value;
  }
}

TEST_F(AsmPageLogic, ErrorLimitOpensCheckedAndClearingShowsTheDefaultNumber) {
  record.MaxError = "-E25";
  AsmLogic logic(record, false, {});
  AsmView v = logic.Show();
  EXPECT_EQ(v.box[kAsmMaxError], kBoxChecked);
  EXPECT_TRUE(v.maxErrorEnabled);
  EXPECT_EQ(v.maxErrorText, "25");
  EXPECT_NE(logic.Preview().find(R"( "-w+" "-E25" "-j")"), std::string::npos) << logic.Preview();

  logic.BoxClicked(kAsmMaxError, kBoxClear, "25");
  EXPECT_EQ(record.MaxError, "");
  v = logic.Show();
  EXPECT_FALSE(v.maxErrorEnabled);
  EXPECT_EQ(v.maxErrorText, "100");

  logic.BoxClicked(kAsmMaxError, kBoxChecked, "100");
  EXPECT_EQ(record.MaxError, "-E100");
  logic.MaxErrorEdited(NormaliseErrorLimit("0012"));
  EXPECT_EQ(record.MaxError, "-E12");
  logic.MaxErrorEdited(NormaliseErrorLimit("abc"));
  EXPECT_EQ(record.MaxError, "");
  // Checking the box over an emptied edit stores no bare "-E".
  logic.BoxClicked(kAsmMaxError, kBoxChecked, "");
  EXPECT_EQ(record.MaxError, "");
}

TEST_F(AsmPageLogic, ErrorLimitOfAnySizeOpensWithoutFault) {
  for (const char* value : {"-", "-E", "x", "-E12345678901234567890"}) {
    AsmParamRecord r = DefaultAsmParam();
    r.MaxError = value;
    AsmView v = AsmLogic(r, false, {}).Show();
    EXPECT_TRUE(v.maxErrorEnabled) << value;
    EXPECT_EQ(v.maxErrorText, std::string(value).size() > 2 ? std::string(value).substr(2) : "");
  }
}

TEST_F(AsmPageLogic, AllInheritedAtFileLevel) {
  record.MaxError = "-E25";
  AsmLogic logic(record, true, {asmparam});
  AsmView v = logic.Show();
  for (int i = 0; i < kAsmBoxCount; ++i) EXPECT_EQ(v.box[i], kBoxIndeterminate) << "box " << i;
  EXPECT_EQ(v.quote, kAsmQuoteInherit);
  EXPECT_FALSE(v.maxErrorEnabled);
  EXPECT_EQ(v.maxErrorText, "100");
  EXPECT_EQ(logic.QuoteItems().size(), 5u);
  EXPECT_EQ(AsmLogic(record, false, {}).QuoteItems().size(), 4u);
}

TEST_F(AsmPageLogic, BoxClicksStoreValuesAndFlags) {
  // The attribute each box stores and its place in "state_3", named here rather than taken from
  // the page's table.
  using A = AsmParamRecord;
  struct {
    int box;
    std::string AsmParamRecord::*attribute;
    size_t inherit;
    int state;
    const char* value;
    char flag;
  } cases[] = {
      {kAsmCaseSensitive, &A::CaseSensitive, 1, kBoxIndeterminate, "-s+", '1'},
      {kAsmCaseSensitive, &A::CaseSensitive, 1, kBoxClear, "-s-", '0'},
      {kAsmDebugInfo, &A::DebugInfo, 0, kBoxClear, "", '0'},
      {kAsmMultibyte, &A::Multibyte, 2, kBoxIndeterminate, "-n", '1'},
      {kAsmAlternativeNames, &A::AlterRigstName, 3, kBoxChecked, "-j", '0'},
      {kAsmIgnoreStdInclude, &A::StandInclude, 6, kBoxChecked, "", '0'},
      {kAsmIgnoreStdInclude, &A::StandInclude, 6, kBoxIndeterminate, "ARM\\INC", '1'},
      {kAsmIgnoreStdInclude, &A::StandInclude, 6, kBoxClear, "ARM\\INC", '0'},
      {kAsmWarnings, &A::Warning, 7, kBoxClear, "-w-", '0'},
      {kAsmMaxError, &A::MaxError, 5, kBoxIndeterminate, "", '1'},
      {kAsmMaxError, &A::MaxError, 5, kBoxChecked, "-E100", '0'},
  };
  for (const auto& c : cases) {
    AsmParamRecord r = DefaultAsmParam();
    r.state_3 = c.flag == '1' ? "00000000" : "11111111";
    r.*c.attribute = "before";
    AsmLogic logic(r, true, {asmparam});
    logic.BoxClicked(c.box, c.state, "100");
    SCOPED_TRACE("box " + std::to_string(c.box) + " state " + std::to_string(c.state));
    EXPECT_EQ(r.*c.attribute, c.value);
    EXPECT_EQ(r.state_3[c.inherit], c.flag);
  }
}

TEST_F(AsmPageLogic, QuoteChangesStoreValuesAndFlags) {
  AsmLogic logic(record, true, {asmparam});
  logic.QuoteChanged(1);
  EXPECT_EQ(record.MacroQuote, "-M[]");
  EXPECT_EQ(record.state_3, "11110111");
  logic.QuoteChanged(kAsmQuoteInherit);
  EXPECT_EQ(record.MacroQuote, "-M<>");
  EXPECT_EQ(record.state_3, "11111111");

  AsmParamRecord r = DefaultAsmParam();
  AsmLogic configuration(r, false, {});
  configuration.QuoteChanged(kAsmQuoteInherit);  // no fifth item at configuration level
  EXPECT_EQ(r.state_3, "11111111");
  configuration.QuoteChanged(0);
  EXPECT_EQ(r.MacroQuote, "-M()");
}

TEST_F(AsmPageLogic, MaskIsPaddedToEightWhenThePageIsBuilt) {
  record.state_3 = "00000";
  AsmLogic logic(record, true, {asmparam});
  EXPECT_EQ(record.state_3, "00000111");
  AsmView v = logic.Show();
  EXPECT_EQ(v.box[kAsmMultibyte], kBoxClear);
  EXPECT_EQ(v.box[kAsmIgnoreStdInclude], kBoxIndeterminate);
  EXPECT_EQ(v.box[kAsmWarnings], kBoxIndeterminate);
}

TEST_F(AsmPageLogic, PreviewFollowsTheChainAndTheRecordsOwnFlags) {
  asmparam->SetAttribute("Warning", "-w-");
  AsmLogic logic(record, true, {asmparam});
  EXPECT_NE(logic.Preview().find(R"( "-w-" "-j")"), std::string::npos) << logic.Preview();
  logic.BoxClicked(kAsmWarnings, kBoxChecked);
  EXPECT_NE(logic.Preview().find(R"( "-w+" "-j")"), std::string::npos) << logic.Preview();
  logic.SetUserCmd("-x");
  logic.SetDefine("A");
  logic.SetDir("D:\\inc");
  EXPECT_NE(logic.Preview().find(R"("\ "-ID:\inc"\ "-w+")"), std::string::npos) << logic.Preview();
  EXPECT_NE(logic.Preview().find(R"( "-s+" "-x" "-DA")"), std::string::npos) << logic.Preview();
}

TEST_F(AsmPageLogic, DefaultAtFileLevelMakesEveryOptionInheritAgain) {
  record.state_3 = "00000000";
  record.Warning = "-w-";
  record.MaxError = "-E3";
  record.Define = "X";
  AsmLogic logic(record, true, {asmparam});
  logic.Default();
  EXPECT_EQ(record.state_3, "11111111");
  EXPECT_EQ(record.Warning, "-w+");
  EXPECT_EQ(record.MaxError, "");
  EXPECT_EQ(record.Define, "");
  EXPECT_EQ(record.TabSpacing, "-t8");
  AsmView v = logic.Show();
  for (int i = 0; i < kAsmBoxCount; ++i) EXPECT_EQ(v.box[i], kBoxIndeterminate) << "box " << i;
  EXPECT_EQ(v.quote, kAsmQuoteInherit);
}
