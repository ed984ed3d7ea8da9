// The public example projects beside the source tree (../shared/ewp-examples), imported through the
// real boundary: what each creates, checked against what the file itself holds. The files are read
// where they are and copied only into the test's own folder; the tests skip where they are missing.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/MessageBoxResponder.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "support/Text.h"

namespace {

// Where the import reads the copy: three folders deep, so that "..\..\" stays inside the test folder.
const char* const kProjectFolder = "x\\y\\z\\";

struct ExampleCase {
  const char* file;
  // Counted over the whole tree: Configuration, Filter and File elements; FileConfig and
  // FilterConfig exclusions; IAR_CParam and IAR_AsmParam sections of files and groups.
  int configurations, groups, files, exclusions, overrides;
  // The first configuration: its name, the start of its defines, its first include directory, its
  // linker configuration file as stored (written where the .ewp names it, under the test folder,
  // when icfFile is not null) and its output kind (IAR_Output OutExe).
  const char* first;
  const char* define;
  const char* include;
  const char* icfFile;  // relative to the test folder
  const char* icf;
  const char* outExe;
  // Lines saying that a value was imported as the nearest one the settings hold.
  int approximations;
  // The first file's name in the tree: relative to the project folder as the .ewp names it there.
  const char* firstFile;
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.file; }

const char* const kGenericIcf = "ARM\\CONFIG\\generic.icf";  // the section's default: no override

// Saved by 5.x (03, 07, 12): imported as before, the output kind of a library included (the
// Part's mapping leaves IAR_Output at its defaults). Saved by EWARM 6 to 9: the rest.
const ExampleCase kExamples[] = {
    {"03-stm32f10x-template-v320.ewp", 4, 6, 23, 32, 0, "STM32100B-EVAL", "USE_STDPERIPH_DRIVER", "$PROJ_DIR$\\..\\",
     "x\\y\\z\\stm32f10x_flash.icf", "$PROJ_DIR$stm32f10x_flash.icf", "1", 0,
     "..\\..\\..\\Libraries\\CMSIS\\CM3\\CoreSupport\\core_cm3.c"},
    {"07-freertos-arm9-str91x.ewp", 4, 12, 77, 5, 4, "THUMB", "STR91X_IAR", "$PROJ_DIR$\\", "x\\y\\z\\STR91x_FLASH.icf",
     "$PROJ_DIR$STR91x_FLASH.icf", "1", 0, "..\\Common\\Minimal\\BlockQ.c"},
    {"12-stellarisware-driverlib-lib.ewp", 1, 1, 23, 0, 0, "Debug", "ewarm", "$PROJ_DIR$\\..", nullptr, kGenericIcf,
     "1", 0, "adc.c"},
    // 7.20: FPU of version 2, state 5 (the Cortex-M4F unit) and core Cortex-M4, in both configurations.
    {"21-nxp-ksdk2-hello-world.ewp", 2, 6, 24, 0, 0, "Debug", "DEBUG", "$PROJ_DIR$/../../../../../CMSIS/Include",
     "x\\y\\z\\MK64FN1M0xxx12_flash.icf", "$PROJ_DIR$MK64FN1M0xxx12_flash.icf", "1", 4,
     "..\\..\\..\\..\\..\\devices\\MK64F12\\iar\\startup_MK64F12.s"},
    // Nine Cortex-M0 configurations; the first chooses the language by the file extension.
    {"25-diagnostic-9conf.ewp", 9, 8, 65, 10, 0, "STM32F051", "USE_STDPERIPH_DRIVER",
     "$PROJ_DIR$\\..\\OBDII\\library\\adapter", "x\\y\\z\\stm32f051_flash.icf", "$PROJ_DIR$stm32f051_flash.icf", "1",
     10,
     "..\\..\\..\\STm32f0\\STM32F0xx_StdPeriph_Lib_V1.5."
     "0\\Libraries\\CMSIS\\Device\\ST\\STM32F0xx\\Source\\Templates\\iar\\"
     "startup_stm32f030.s"},
    // Two saving versions; a library (Cortex-M4) and an executable (ARM7TDMI).
    {"41-threadx-cortex-m4-tx-lib.ewp", 2, 2, 207, 0, 0, "Debug", "", "$PROJ_DIR$\\..\\inc", nullptr, kGenericIcf, "0",
     1, "..\\..\\..\\..\\common\\inc\\tx_api.h"},
    // Three cores: Cortex-M0, Cortex-M3 (known to the tools), Cortex-M4 with its single-precision FPU.
    {"42-nuvoton-m480-cmsis-rtx-lib.ewp", 3, 2, 16, 6, 0, "CM0", "NDEBUG", "$PROJ_DIR$\\..\\..\\..\\Config", nullptr,
     kGenericIcf, "0", 3, "..\\..\\..\\..\\Source\\os_systick.c"},
    // Saved by 9.20 without BICOMP and BILINK; Cortex-M0+.
    {"43-stm32cubec0-fx-file-edit.ewp", 1, 14, 254, 0, 0, "Fx_File_Edit_Standalone", "FX_INCLUDE_USER_DEFINE_FILE",
     "$PROJ_DIR$/../FileX/App", "x\\y\\z\\stm32c071xx_flash.icf", "$PROJ_DIR$stm32c071xx_flash.icf", "1", 1,
     "startup_stm32c071xx.s"},
    // Three groups with options of their own in Debug.
    {"44-ti-msp432-driverlib-lib.ewp", 2, 3, 29, 0, 3, "Debug", "", "$PROJ_DIR$\\..\\..\\..\\..\\..", nullptr,
     kGenericIcf, "0", 2, "..\\flash.c"},
    // No XML declaration; the include list starts with an empty state, which joining drops.
    {"45-rtthread-iotboard-mqtt.ewp", 2, 19, 171, 0, 0, "Debug", "RT_USING_DLIBC", "$PROJ_DIR$\\..\\..\\drivers",
     "x\\drivers\\linker_scripts\\stm32l475ve.icf", "$PROJ_DIR$..\\..\\drivers\\linker_scripts\\stm32l475ve.icf", "1",
     2, "..\\..\\rt-thread\\src\\clock.c"},
    // Cortex-A5 with VFPv4 and 32 D registers; groups seven deep; no BICOMP and BILINK.
    {"46-microchip-sama5d2-qspi.ewp", 2, 34, 150, 0, 0, "Debug", "", "$PROJ_DIR$\\..\\src",
     "x\\y\\src\\config\\sam_a5d2_xult_iar\\ddr.icf", "$PROJ_DIR$..\\src\\config\\sam_a5d2_xult_iar\\ddr.icf", "1", 4,
     "..\\src\\config\\sam_a5d2_xult_iar\\peripheral\\aic\\plib_aic.h"},
    // Twelve Cortex-M7 configurations with the double-precision VFPv5.
    {"47-nxp-mcux-rt1060-hello-world.ewp", 12, 13, 60, 0, 0, "debug", "DEBUG", "$PROJ_DIR$/..",
     "x\\y\\z\\MIMXRT1062xxxxx_ram.icf", "$PROJ_DIR$MIMXRT1062xxxxx_ram.icf", "1", 24, "..\\board.c"},
    // Saved by 9.30 without BICOMP and BILINK.
    {"48-artery-at32f403a-template-v93.ewp", 2, 5, 32, 0, 0, "Debug", "AT32F403AVGT7",
     "$PROJ_DIR$\\..\\..\\..\\..\\libraries\\drivers\\inc", nullptr, kGenericIcf, "1", 2,
     "..\\..\\..\\at32f403a_407_board\\at32f403a_407_board.c"},
};

std::string ExamplePath(const char* file) { return std::string(OSTREVIN_EWP_EXAMPLES) + file; }

bool ExamplesAvailable(const char* file) {
  return OSTREVIN_EWP_EXAMPLES[0] && GetFileAttributesA(ExamplePath(file).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Every element below top (top included) for which count says yes.
int CountElements(const CXmlElement* top, const std::function<bool(const CXmlElement*)>& count) {
  int n = 0;
  std::vector<const CXmlElement*> pending{top};
  while (!pending.empty()) {
    const CXmlElement* e = pending.back();
    pending.pop_back();
    if (!e) continue;
    if (count(e)) ++n;
    for (const CXmlElement* c = e->firstChild; c; c = c->nextSibling) pending.push_back(c);
  }
  return n;
}

int CountTag(const CXmlElement* top, const char* tag) {
  return CountElements(top, [tag](const CXmlElement* e) { return std::string(e->Tag()) == tag; });
}

std::string Text(const char* value) { return value ? value : ""; }

std::string SectionValue(const CXmlElement* configuration, const char* section, const char* name) {
  const CXmlElement* s = configuration ? configuration->FirstChild(section) : nullptr;
  return s ? Text(s->Attribute(name)) : "<no section>";
}

int CountLinesWith(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

class EwpExamples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(EwpExamples, ImportsWithTheCountsAndValuesOfTheFile) {
  const ExampleCase& c = GetParam();
  if (!ExamplesAvailable(c.file)) GTEST_SKIP() << "the example " << c.file << " is not there (../shared/ewp-examples)";
  TempDir dir;
  std::string path = dir.Write(std::string(kProjectFolder) + c.file, ReadFileText(ExamplePath(c.file)));
  if (c.icfFile) dir.Write(c.icfFile, "define symbol __ICFEDIT_intvec_start__ = 0x0;\n");

  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  host.root = new CXmlElement("QuorvaneProject");
  ASSERT_EQ(host.Initialize(dir / (std::string(kProjectFolder) + "host.qvproj")), 1);
  MessageBoxResponder responder(kMessageBoxOk, 1000);
  const char* result = host.plugin->ImportProject(host.root, path.c_str());
  EXPECT_TRUE(responder.Wait().empty()) << responder.First().text;
  ASSERT_NE(result, nullptr) << host.output;
  EXPECT_EQ(std::string(result), c.first);

  const CXmlElement* configurations = host.root->FirstChild("Configurations");
  const CXmlElement* files = host.root->FirstChild("Files");
  ASSERT_NE(configurations, nullptr);
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(CountTag(configurations, "Configuration"), c.configurations);
  EXPECT_EQ(CountTag(files, "Filter"), c.groups);
  EXPECT_EQ(CountTag(files, "File"), c.files);
  EXPECT_EQ(CountTag(files, "FileConfig") + CountTag(files, "FilterConfig"), c.exclusions);
  EXPECT_EQ(CountTag(files, "IAR_CParam") + CountTag(files, "IAR_AsmParam"), c.overrides);

  const CXmlElement* first = configurations->firstChild;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(first->Attribute("Name")), c.first);
  std::string define = SectionValue(first, "IAR_CParam", "Define");
  EXPECT_EQ(define.compare(0, std::string(c.define).size(), c.define), 0) << define;
  std::string dirs = SectionValue(first, "IAR_CParam", "Dir");
  EXPECT_EQ(dirs.substr(0, dirs.find(';')), c.include) << dirs;
  EXPECT_EQ(SectionValue(first, "IAR_Linker", "Config"), c.icf);
  EXPECT_EQ(SectionValue(first, "IAR_Output", "OutExe"), c.outExe);
  EXPECT_EQ(CountLinesWith(host.output, ": the 5.11 tools cannot express it; imported as "), c.approximations)
      << host.output;
  const CXmlElement* file = nullptr;  // the first in tree order
  for (const CXmlElement* e = files->firstChild; e && !file;) {
    if (std::string(e->Tag()) == "File")
      file = e;
    else
      e = e->firstChild ? e->firstChild : e->nextSibling;
  }
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(Text(file->Attribute("Name")), c.firstFile);
  EXPECT_EQ(Text(file->Attribute("RelativePath")), c.firstFile);
}

std::string CaseName(const ::testing::TestParamInfo<ExampleCase>& info) {
  std::string name = "File";
  for (const char* p = info.param.file; *p && *p != '-'; ++p) name += *p;
  return name;
}

INSTANTIATE_TEST_SUITE_P(All, EwpExamples, ::testing::ValuesIn(kExamples), CaseName);

// The per-group options of the TI library: each group's ICCARM block of Debug is a section of the
// group with the all-zero mask, and the group differs from its parent in Debug.
TEST(EwpExamplesGroups, GroupOptionsBecomeTheGroupsSections) {
  const char* file = "44-ti-msp432-driverlib-lib.ewp";
  if (!ExamplesAvailable(file)) GTEST_SKIP() << "the example " << file << " is not there (../shared/ewp-examples)";
  TempDir dir;
  std::string path = dir.Write(std::string(kProjectFolder) + file, ReadFileText(ExamplePath(file)));
  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  host.root = new CXmlElement("QuorvaneProject");
  ASSERT_EQ(host.Initialize(dir / (std::string(kProjectFolder) + "host.qvproj")), 1);
  ASSERT_NE(host.plugin->ImportProject(host.root, path.c_str()), nullptr) << host.output;
  struct {
    const char* group;
    const char* define;
  } groups[] = {{"msp432p401", "__MSP432P401R__"}, {"msp432p4111", "__MSP432P4111__"}};
  for (const auto& g : groups) {
    SCOPED_TRACE(g.group);
    const CXmlElement* filter = nullptr;
    CountElements(host.root->FirstChild("Files"), [&](const CXmlElement* e) {
      if (std::string(e->Tag()) == "Filter" && Text(e->Attribute("Name")) == g.group) filter = e;
      return false;
    });
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(Text(filter->Attribute("LocalConfigure")), "1");
    const CXmlElement* section = filter->FirstChild("IAR_CParam");
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(Text(section->Attribute("Name")), "Debug");
    EXPECT_EQ(Text(section->Attribute("Define")), g.define);
    EXPECT_EQ(Text(section->Attribute("Optimization")), "-Ol");
    EXPECT_EQ(Text(section->Attribute("state_3")), "000000000000");
    EXPECT_EQ(filter->FirstChild("IAR_AsmParam"), nullptr);  // the group has no AARM block
  }
}

}  // namespace
