// The options of EWARM 6 to 9 by what their states mean, in process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/NewerVersions.h"
#include "import/ProjConvert.h"

namespace {

TEST(NewerVersions, SavingVersionComesFromTheLastSavedVersionElseTheProductVersion) {
  struct {
    OptionTable general;
    int major;
  } cases[] = {
      {{{"OGLastSavedByProductVersion", {"8.50.1.24770"}}, {"OGProductVersion", {"5.41"}}}, 8},
      {{{"OGLastSavedByProductVersion", {""}}, {"OGProductVersion", {"6.50.6.4952"}}}, 6},
      {{{"OGProductVersion", {"5.11.0.50579"}}}, 5},
      {{{"OGLastSavedByProductVersion", {"x"}}}, 0},
      {{}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SavedByMajor(c.general), c.major);
}

TEST(NewerVersions, FloatingPointUnitsByMeaningWithTheNearestValueReported) {
  struct {
    const char* option;
    const char* version;
    const char* state;
    const char* registers;  // NrRegs, or null
    bool read;              // false: the 5.x option, left to the 5.x table
    const char* fpu;
    const char* note;  // the state as the note describes it; null: no note
  } cases[] = {
      {"FPU", "0", "5", nullptr, false, "", nullptr},
      {"FPU", "", "1", nullptr, false, "", nullptr},
      {"FPU", "2", "2", nullptr, true, "VFPv2", nullptr},
      {"FPU", "2", "5", nullptr, true, "None", "5 (VFPv4 single precision)"},
      {"FPU", "2", "9", nullptr, true, "None", "9 (a unit the import does not know)"},
      {"FPU2", "0", "0", "0", true, "None", nullptr},
      {"FPU2", "0", "4", "1", true, "None", "4 (VFPv4 single precision, 16 D registers)"},
      {"FPU2", "0", "5", "2", true, "VFPv2", "5 (VFPv4, 32 D registers)"},
      {"FPU2", "0", "7", "1", true, "VFPv2", "7 (VFPv5 double precision, 16 D registers)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.state);
    OptionTable general{{c.option, {c.state}}};
    if (c.registers) general["NrRegs"] = {c.registers};
    OptionVersions versions{{c.option, c.version}};
    std::string fpu;
    std::vector<Approximation> notes;
    EXPECT_EQ(ReadNewerFpu(general, versions, &fpu, &notes), c.read);
    EXPECT_EQ(fpu, c.fpu);
    if (!c.note) {
      EXPECT_TRUE(notes.empty());
      continue;
    }
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].option, c.option);
    EXPECT_EQ(notes[0].state, c.note);
    EXPECT_EQ(notes[0].used, c.fpu);
  }
  std::string fpu = "kept";
  std::vector<Approximation> notes;
  EXPECT_FALSE(ReadNewerFpu(OptionTable{}, OptionVersions{}, &fpu, &notes));
  EXPECT_EQ(fpu, "kept");
}

TEST(NewerVersions, LanguageFromIccLangAndTheDialectOfCpp) {
  struct {
    const char* lang;
    const char* dialect;  // null: absent
    const char* language;
    const char* noteOption;  // null: no note
  } cases[] = {
      {"0", nullptr, "", nullptr},    {"1", "0", "--ec++", nullptr},
      {"1", "1", "--eec++", nullptr}, {"1", "2", "--eec++", "IccCppDialect"},
      {"2", nullptr, "", "IccLang"},  {"7", nullptr, "", "IccLang"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + (c.dialect ? c.dialect : "-"));
    OptionTable compiler{{"IccLang", {c.lang}}};
    if (c.dialect) compiler["IccCppDialect"] = {c.dialect};
    std::string language = "unset";
    std::vector<Approximation> notes;
    EXPECT_TRUE(ReadIccLanguage(compiler, &language, &notes));
    EXPECT_EQ(language, c.language);
    ASSERT_EQ(notes.size(), c.noteOption ? 1u : 0u);
    if (c.noteOption) {
      EXPECT_EQ(notes[0].option, c.noteOption);
    }
  }
  std::string language = "kept";
  std::vector<Approximation> notes;
  EXPECT_FALSE(ReadIccLanguage(OptionTable{}, &language, &notes));
  EXPECT_EQ(language, "kept");
}

TEST(NewerVersions, CoresByNameAndANoteForThoseTheToolsDoNotKnow) {
  struct {
    const char* option;
    const char* state;
    const char* core;
    bool note;
  } cases[] = {
      {"CoreVariant", "38", "Cortex-M3", false},     {"CoreVariant", "0", "ARM7TDMI", false},
      {"CoreVariant", "39", "Cortex-M4", true},      {"CoreVariant", "41", "Cortex-M7", true},
      {"Variant", "39", "Cortex-M4", true},          {"CoreVariant", "34", "Cortex-M0", true},
      {"CoreVariant", "77", "core number 77", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.state);
    std::vector<Approximation> notes;
    EXPECT_EQ(NewerCoreName(OptionTable{{c.option, {c.state}}}, OptionVersions{{c.option, "28"}}, &notes), c.core);
    EXPECT_EQ(notes.size(), c.note ? 1u : 0u);
  }
  std::vector<Approximation> notes;
  EXPECT_EQ(NewerCoreName(OptionTable{}, OptionVersions{}, &notes), "");
  // Variant of version 9 is numbered as 5.x numbers it: no name, no note.
  EXPECT_EQ(NewerCoreName(OptionTable{{"Variant", {"39"}}}, OptionVersions{{"Variant", "9"}}, &notes), "");
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(DeviceName(OptionTable{{"OGChipSelectEditMenu", {"MIMXRT1062xxx6A\tNXP MIMXRT1062xxx6A"}}}),
            "MIMXRT1062xxx6A");
}

TEST(NewerVersions, OptionsThatBecameFixedAreAddedOnlyWhereNoNameOfThemIsThere) {
  OptionTable compiler{{"IInterwork", {"0"}}};
  AddFixedOptions("ICCARM", compiler);
  EXPECT_EQ(compiler["CCMultibyteSupport"], std::vector<std::string>{"1"});
  EXPECT_EQ(compiler.count("IInterwork2"), 0u);  // the older name is there: its state counts
  EXPECT_EQ(compiler["IInterwork"], std::vector<std::string>{"0"});

  OptionTable written{{"CCMultibyteSupport", {"0"}}};
  AddFixedOptions("ICCARM", written);
  EXPECT_EQ(written["CCMultibyteSupport"], std::vector<std::string>{"0"});
  EXPECT_EQ(written["IInterwork2"], std::vector<std::string>{"1"});

  OptionTable assembler;
  AddFixedOptions("AARM", assembler);
  EXPECT_EQ(assembler["AMultibyteSupport"], std::vector<std::string>{"1"});
  EXPECT_EQ(assembler.size(), 1u);
}

}  // namespace
