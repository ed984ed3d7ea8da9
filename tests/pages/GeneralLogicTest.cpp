/*
 * Checks that the general options page turns record texts into what its controls show, stores
 * choices back as texts and builds the command-line preview. A logic object works directly on the
 * record it is given, so the tests change the record behind it and read results from it. The
 * library choice is partly state of the logic object, because "none" and "custom" both store an
 * empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProjectFixture.h"
#include "ui/pages/GeneralLogic.h"

namespace {

const char* const kNormal = "ARM\\INC\\DLib_Config_Normal.h";
const char* const kFull = "ARM\\INC\\DLib_Config_Full.h";

class GeneralPageLogic : public ProjectFixture {
 protected:
  // The order is endian mode, library, FPU; the empty library text means no runtime library.
  GeneralRecord record = {"little", "", "None"};
};

TEST(GeneralChoices, LibraryAndFpuTextsReadAsTheirItems) {
  struct {
    const char* library;
    int choice;
  } libraries[] = {
      {"", kLibraryNone},
      {kNormal, kLibraryNormal},
      {kFull, kLibraryFull},
      {"arm\\inc\\DLib_Config_Full.h", kLibraryCustom},  // the fixed headers compare exactly
      {"$TOOLKIT_DIR$\\ARM\\INC\\DLib_Config_Full.h", kLibraryCustom},
      {"C:\\lib\\my_cfg.h", kLibraryCustom},
      {" ", kLibraryCustom},
  };
  for (const auto& l : libraries) EXPECT_EQ(LibraryChoiceOf(l.library), l.choice) << l.library;
  struct {
    const char* fpu;
    int item;
  } fpus[] = {{"None", 0}, {"VFPv1", 1}, {"VFPv2", 2}, {"VFP9-S", 3}, {"vfpv2", 3}, {"", 3}, {"none", 3}};
  // An FPU text that matches no item exactly falls to item 3, so "", "none" and "vfpv2" all read
  // like "VFP9-S".
  for (const auto& f : fpus) EXPECT_EQ(FpuItemOf(f.fpu), f.item) << f.fpu;
}

TEST_F(GeneralPageLogic, ShowReadsTheRecord) {
  struct {
    GeneralRecord record;
    bool little;
    int fpu, library;
    bool browse;
    const char* description;
  } cases[] = {
      {{"little", kFull, "VFPv1"}, true, 1, kLibraryFull, false,
       "Use the full configuration of the C/C++ runtime library. Full locale interface, C locale, file "
       "descriptor support, multibytes in printf and scanf, and hex floats in strtod."},
      {{"big", "", "None"}, false, 0, kLibraryNone, false, "Do not link with a runtime library."},
      {{"", kNormal, "vfpv2"}, false, 3, kLibraryNormal, false,
       "Use the normal configuration of the C/C++ runtime library. No locale interface, C locale, no file "
       "descriptor support, no multibytes in printf and scanf, and no hex floats in strtod."},
      {{"Little", "C:\\lib\\my_cfg.h", "VFP9-S"}, false, 3, kLibraryCustom, true,
       "Use a customized C/C++ runtime library."},
  };
  for (auto& c : cases) {
    // The logic holds the record by reference, so it gets a local copy that can also be compared
    // with the view.
    GeneralRecord r = c.record;
    GeneralView v = GeneralLogic(r, "Cortex-M3").Show();
    EXPECT_EQ(v.little, c.little) << r.EndianMode;
    EXPECT_EQ(v.fpu, c.fpu) << r.Fpu;
    EXPECT_EQ(v.library, c.library) << r.Library;
    EXPECT_EQ(v.browseEnabled, c.browse) << r.Library;
    EXPECT_EQ(v.path, r.Library);
    EXPECT_EQ(v.description, c.description) << r.Library;
    EXPECT_EQ(v.core, "Cortex-M3");
  }
  // Showing stores nothing: texts the page does not know stay.
  GeneralRecord odd = {"", "", "vfpv2"};
  // The page displays "" as big and "vfpv2" as item 3, but writing those readings back would alter
  // a project that was merely opened.
  GeneralLogic(odd, "").Show();
  EXPECT_EQ(odd.EndianMode, "");
  EXPECT_EQ(odd.Fpu, "vfpv2");
}

TEST_F(GeneralPageLogic, ChoicesStoreTheirTexts) {
  GeneralLogic logic(record, "ARM7TDMI");
  logic.EndianChosen(false);
  EXPECT_EQ(record.EndianMode, "big");
  logic.EndianChosen(true);
  EXPECT_EQ(record.EndianMode, "little");
  for (int item = 0; item < kFpuItems; ++item) {
    logic.FpuChosen(item);
    EXPECT_EQ(record.Fpu, kFpuTexts[item]);
  }
  // The loop above ended on the last item, so "VFP9-S" staying put shows that an index past the
  // end is ignored.
  logic.FpuChosen(kFpuItems);  // no such item
  EXPECT_EQ(record.Fpu, "VFP9-S");

  // Indexed by choice. None and custom both store "", so the text alone cannot tell them apart.
  const char* stored[kLibraryChoices] = {"", kNormal, kFull, ""};
  for (int choice = 0; choice < kLibraryChoices; ++choice) {
    // A foreign path is put in first, so each choice must overwrite it, including the two that
    // store "".
    record.Library = "C:\\before.h";
    logic.LibraryChosen(choice);
    EXPECT_EQ(record.Library, stored[choice]) << choice;
    GeneralView v = logic.Show();
    // For custom this needs the choice remembered in the logic object: LibraryChoiceOf("") by
    // itself gives none.
    EXPECT_EQ(v.library, choice);
    EXPECT_EQ(v.browseEnabled, choice == kLibraryCustom);
  }
  EXPECT_EQ(LibraryChoiceTable(kLibraryCustom).description, std::string("Use a customized C/C++ runtime library."));
}

TEST_F(GeneralPageLogic, HeaderIsTakenOnlyForCustom) {
  GeneralLogic logic(record, "");
  logic.LibraryChosen(kLibraryFull);
  logic.HeaderChosen("C:\\lib\\my_cfg.h");
  // With the full library selected a chosen header is dropped and the fixed one stays.
  EXPECT_EQ(record.Library, kFull);
  logic.LibraryChosen(kLibraryCustom);
  EXPECT_EQ(logic.BrowseStart(), "C:\\EW\\");  // nothing chosen yet: the toolkit root
  logic.HeaderChosen("C:\\lib\\my_cfg.h");
  EXPECT_EQ(record.Library, "C:\\lib\\my_cfg.h");
  EXPECT_EQ(logic.Show().library, kLibraryCustom);
  EXPECT_EQ(logic.BrowseStart(), "C:\\lib\\my_cfg.h");
  // A relative path is completed with the toolkit root, "C:\EW\", to give the dialog a full
  // starting path.
  record.Library = "ARM\\INC\\mine.h";
  EXPECT_EQ(logic.BrowseStart(), "C:\\EW\\ARM\\INC\\mine.h");
}

TEST_F(GeneralPageLogic, Preview) {
  struct {
    GeneralRecord record;
    const char* core;
    const char* preview;
  } cases[] = {
      {{"little", kFull, "VFPv2"}, "ARM7TDMI",
       R"( "--endian" "little" "--fpu" "VFPv2" "--cpu" "ARM7TDMI" "--dlib_config" "C:\EW\ARM\INC\DLib_Config_Full.h")"},
      {{"big", "", "None"}, "Cortex-M3", R"( "--endian" "big" "--fpu" "None" "--cpu" "Cortex-M3")"},
      {{"big", "C:\\lib\\my_cfg.h", "None"}, "", R"( "--endian" "big" "--fpu" "None" "--dlib_config" "C:\lib\my_cfg.h")"},
      {{"", "", ""}, "", R"( "--endian")"},
  };
  for (auto& c : cases) {
    GeneralRecord r = c.record;
    // Each option is preceded by a space, so the expected texts begin with one. An empty FPU, core
    // or library leaves its option out, but "--endian" stays even without a value. The library
    // header appears by its full path.
    EXPECT_EQ(GeneralLogic(r, c.core).Preview(), c.preview);
  }
  GeneralLogic logic(record, "ARM7TDMI");
  // The core is not part of the record, so a device change has to reach the logic through this
  // call before the preview is rebuilt.
  logic.SetCore("Cortex-M3");
  EXPECT_EQ(logic.Preview(), R"( "--endian" "little" "--fpu" "None" "--cpu" "Cortex-M3")");
}

}  // namespace
