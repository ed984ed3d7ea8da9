#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "project/Language.h"
#include "support/Text.h"
#include "ui/pages/CCppLogic.h"

namespace {

const char* const kLowSwitches =
    R"( "--no_cse" "--no_unroll" "--no_inline" "--no_code_motion" "--no_tbaa" "--no_clustering" "--no_scheduling")";
const char* const kMediumSwitches = R"( "--no_unroll" "--no_inline" "--no_tbaa" "--no_scheduling")";

}  // namespace

class CCppPageLogic : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    general->SetAttribute("Library", "");
  }
  CParamRecord record = DefaultCParam();
};

TEST_F(CCppPageLogic, DefaultRecordAtConfigurationLevel) {
  CCppLogic logic(record, false, {});
  CCppView v = logic.Show();
  EXPECT_EQ(v.combo[kCCppOptimization], 0);  // None
  EXPECT_EQ(v.combo[kCCppLanguage], 1);      // Embedded C++
  EXPECT_EQ(v.combo[kCCppConformance], 0);   // Allow IAR Extensions
  EXPECT_EQ(v.combo[kCCppCpuMode], 1);       // Thumb
  // interwork, unsigned char (empty CharSignedUnsigned) and debug info
  const int expected[kCCppBoxCount] = {0, 1, 0, 1, 1, 0, 0, 0};
  for (int i = 0; i < kCCppBoxCount; ++i) EXPECT_EQ(v.box[i], expected[i]) << "box " << i;
  EXPECT_EQ(logic.Preview(),
            std::string(kLowSwitches) +
                R"( "--debug" "--endian" "little" "--cpu" "ARM7TDMI" "--ec++" "-e" "--fpu" "None")"
                R"( "-I" "C:\EW\ARM\INC"\ "--interwork" "--cpu_mode" "thumb" "-On")");
}

TEST_F(CCppPageLogic, ComboItemsAndTheInheritItemAtLocalLevel) {
  std::vector<std::string> chinese = {"无", "低", "中", "高(平衡)", "高(速度)", "高(尺寸)"};
  std::vector<std::string> english = {"None", "Low", "Medium", "High(Balanced)", "High(Speed)",
                                      "High(Size)"};
  std::vector<std::string> items = UseEnglish ? english : chinese;
  CCppLogic configuration(record, false, {});
  EXPECT_EQ(configuration.ComboItems(kCCppOptimization), items);
  items.push_back(UseEnglish ? "*Default last level" : "*默认上一级");
  CCppLogic local(record, true, {cparam});
  EXPECT_EQ(local.ComboItems(kCCppOptimization), items);
  EXPECT_EQ(local.ComboItems(kCCppCpuMode).size(), 3u);
}

TEST_F(CCppPageLogic, ValuesSelectTheirItemsAndOthersTheFallback) {
  struct {
    int combo;
    const char* value;
    int item;
  } cases[] = {
      {kCCppLanguage, "", 0},           {kCCppLanguage, "--ec++", 1},
      {kCCppLanguage, "--eec++", 2},    {kCCppLanguage, "--EC++", 2},
      {kCCppConformance, "", 1},        {kCCppConformance, "--strict_ansi", 2},
      {kCCppConformance, "-e", 0},      {kCCppConformance, "--pedantic", 0},
      {kCCppCpuMode, "arm", 0},         {kCCppCpuMode, "ARM", 1},
      {kCCppCpuMode, "", 1},            {kCCppOptimization, "-Ol", 1},
      {kCCppOptimization, "-Om", 2},    {kCCppOptimization, "-Oh", 3},
      {kCCppOptimization, "-Ohs", 4},   {kCCppOptimization, "-Ohz", 5},
      {kCCppOptimization, "-O3", 5},    {kCCppOptimization, "", 5},
  };
  for (const auto& c : cases) {
    CParamRecord r = DefaultCParam();
    r.*CCppComboTable(c.combo).member = c.value;
    EXPECT_EQ(CCppLogic(r, false, {}).Show().combo[c.combo], c.item)
        << "combo " << c.combo << " value " << c.value;
  }
}

TEST_F(CCppPageLogic, BoxesReadTheirAttributes) {
  record.RequirePrototypes = "--require_prototypes";
  record.Interwork = "";
  record.MultitypeSupport = "x";  // any non-empty text is checked
  record.CharSignedUnsigned = "--char_is_signed";
  record.DebugRelease = "";
  record.EnRemark = "--remarks";
  record.WarnAsErr = "--warnings_are_errors";
  record.StandInclude = "";
  CCppView v = CCppLogic(record, false, {}).Show();
  const int expected[kCCppBoxCount] = {1, 0, 1, 0, 0, 1, 1, 1};
  for (int i = 0; i < kCCppBoxCount; ++i) EXPECT_EQ(v.box[i], expected[i]) << "box " << i;
}

TEST_F(CCppPageLogic, MaskIsPaddedToTwelveWhenThePageIsBuilt) {
  struct {
    const char* mask;
    const char* padded;
  } cases[] = {
      {"", "111111111111"},
      {"00000", "000001111111"},
      {"000000000000", "000000000000"},
      {"0000000000000000", "0000000000000000"},
  };
  for (const auto& c : cases) {
    CParamRecord r = DefaultCParam();
    r.state_3 = c.mask;
    CCppLogic logic(r, true, {cparam});
    EXPECT_EQ(r.state_3, c.padded);
    // A flag written past the original end lands inside the padded mask.
    logic.ComboChanged(kCCppOptimization, 4);
    EXPECT_EQ(r.state_3[kCInhOptimization], '0');
  }
}

TEST_F(CCppPageLogic, InheritedOptionsShowIndeterminateOrTheLastItemAtLocalLevelOnly) {
  record.state_3 = "010001000001";  // interwork, language, optimisation inherited
  CCppView local = CCppLogic(record, true, {cparam}).Show();
  EXPECT_EQ(local.box[kCCppInterwork], kBoxIndeterminate);
  EXPECT_EQ(local.box[kCCppDebugInfo], kBoxChecked);
  EXPECT_EQ(local.box[kCCppRequirePrototypes], kBoxClear);
  EXPECT_EQ(local.combo[kCCppLanguage], 3);
  EXPECT_EQ(local.combo[kCCppOptimization], 6);
  EXPECT_EQ(local.combo[kCCppCpuMode], 1);

  CCppView configuration = CCppLogic(record, false, {}).Show();
  EXPECT_EQ(configuration.box[kCCppInterwork], kBoxChecked);
  EXPECT_EQ(configuration.combo[kCCppOptimization], 0);
}

TEST_F(CCppPageLogic, BoxClicksStoreValuesAndFlags) {
  struct {
    int box;
    int state;
    const char* value;
    char flag;
  } cases[] = {
      {kCCppRequirePrototypes, kBoxChecked, "--require_prototypes", '0'},
      {kCCppRequirePrototypes, kBoxIndeterminate, "", '1'},  // the default record's value
      {kCCppInterwork, kBoxClear, "", '0'},
      {kCCppInterwork, kBoxIndeterminate, "--interwork", '1'},
      {kCCppUnsignedChar, kBoxClear, "--char_is_signed", '0'},
      {kCCppUnsignedChar, kBoxChecked, "", '0'},
      {kCCppDebugInfo, kBoxIndeterminate, "--debug", '1'},
      {kCCppIgnoreStdInclude, kBoxChecked, "", '0'},
      {kCCppIgnoreStdInclude, kBoxClear, "ARM\\INC", '0'},
      {kCCppIgnoreStdInclude, kBoxIndeterminate, "ARM\\INC", '1'},
      {kCCppWarnAsErrors, kBoxChecked, "--warnings_are_errors", '0'},
  };
  for (const auto& c : cases) {
    CParamRecord r = DefaultCParam();
    r.state_3 = c.flag == '1' ? "000000000000" : "111111111111";
    r.*CCppBoxTable(c.box).member = "before";
    CCppLogic logic(r, true, {cparam});
    logic.BoxClicked(c.box, c.state);
    SCOPED_TRACE("box " + std::to_string(c.box) + " state " + std::to_string(c.state));
    EXPECT_EQ(r.*CCppBoxTable(c.box).member, c.value);
    EXPECT_EQ(r.state_3[CCppBoxTable(c.box).inherit], c.flag);
    EXPECT_EQ(logic.Show().box[c.box], c.state);
  }
}

TEST_F(CCppPageLogic, ComboChangesStoreValuesAndFlags) {
  CCppLogic logic(record, true, {cparam});
  logic.ComboChanged(kCCppOptimization, 4);
  EXPECT_EQ(record.Optimization, "-Ohs");
  EXPECT_EQ(record.state_3, "111111111110");
  logic.ComboChanged(kCCppOptimization, 6);  // "*默认上一级"
  EXPECT_EQ(record.Optimization, "-On");
  EXPECT_EQ(record.state_3, "111111111111");
  logic.ComboChanged(kCCppConformance, 1);
  EXPECT_EQ(record.LanguageConformance, "");
  EXPECT_EQ(record.state_3[kCInhLanguageConformance], '0');
  logic.ComboChanged(kCCppLanguage, 3);
  EXPECT_EQ(record.Language, "--ec++");
  EXPECT_EQ(record.state_3[kCInhLanguage], '1');
}

TEST_F(CCppPageLogic, ConfigurationLevelHasNoInheritItem) {
  CCppLogic logic(record, false, {});
  logic.ComboChanged(kCCppOptimization, 4);
  logic.ComboChanged(kCCppOptimization, 6);  // past the items: ignored
  EXPECT_EQ(record.Optimization, "-Ohs");
  EXPECT_EQ(record.state_3[kCInhOptimization], '0');
}

TEST_F(CCppPageLogic, PreviewFollowsTheChainAndTheRecordsOwnFlags) {
  cparam->SetAttribute("Optimization", "-Om");
  CCppLogic logic(record, true, {cparam});  // default record: every option inherited
  std::string inherited = logic.Preview();
  EXPECT_TRUE(Contains(inherited, std::string(kMediumSwitches) + R"( "--debug")")) << inherited;
  EXPECT_TRUE(Contains(inherited, R"( "--cpu_mode" "thumb" "-Om")")) << inherited;

  logic.ComboChanged(kCCppOptimization, 4);
  std::string own = logic.Preview();
  EXPECT_FALSE(Contains(own, "--no_unroll")) << own;
  EXPECT_TRUE(Contains(own, R"( "--cpu_mode" "thumb" "-Ohs")")) << own;
}

TEST_F(CCppPageLogic, PreviewShowsTheTextsInTheirPlaces) {
  CCppLogic logic(record, false, {});
  logic.SetDefine("A=1 B");
  logic.SetUserCmd("--silent");
  logic.SetDirFromList("D:\\inc");
  EXPECT_TRUE(Contains(logic.Preview(), R"( "-On" "-ID:\inc"\ "-DA=1" "-DB" "--silent")"))
      << logic.Preview();
}

TEST_F(CCppPageLogic, DirectoriesFromTheListDialogTakeTheirMacroForm) {
  struct {
    const char* list;
    const char* dir;
  } cases[] = {
      {"C:\\EW\\ARM\\INC", "$TOOLKIT_DIR$\\INC"},
      {"C:\\P\\src\\inc;C:\\EW\\common;D:\\x", "$PROJ_DIR$src\\inc;$EW_DIR$common;D:\\x"},
      {";C:\\EW\\ARM\\INC;;D:\\x;", "$TOOLKIT_DIR$\\INC;D:\\x"},
      {"$PROJ_DIR$\\inc", "$PROJ_DIR$\\inc"},
      {"", ""},
  };
  for (const auto& c : cases) {
    CParamRecord r = DefaultCParam();
    CCppLogic logic(r, false, {});
    logic.SetDirFromList(c.list);
    EXPECT_EQ(r.Dir, c.dir) << c.list;
    EXPECT_EQ(logic.Show().dir, c.dir);
  }
}

TEST_F(CCppPageLogic, DefaultAtGroupLevelMakesEveryOptionInheritAgain) {
  record.state_3 = "000000000000";
  record.Optimization = "-Ohz";
  record.Define = "X";
  record.Dir = "D:\\inc";
  CCppLogic logic(record, true, {cparam});
  logic.Default();
  EXPECT_EQ(record.state_3, "111111111111");
  EXPECT_EQ(record.Define, "");
  EXPECT_EQ(record.Dir, "");
  EXPECT_EQ(record.Optimization, "-On");
  CCppView v = logic.Show();
  for (int i = 0; i < kCCppBoxCount; ++i) EXPECT_EQ(v.box[i], kBoxIndeterminate) << "box " << i;
  // Each combo box shows its inherit item, the one after its last: optimization has six items,
  // language and conformance three, the CPU mode two.
  const int inheritItems[kCCppComboCount] = {6, 3, 3, 2};
  for (int i = 0; i < kCCppComboCount; ++i) EXPECT_EQ(v.combo[i], inheritItems[i]) << "combo " << i;
}
