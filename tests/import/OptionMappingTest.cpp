// The block converters and option reading on small blocks, in process.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "import/ProjConvert.h"
#include "support/TempDir.h"

namespace {

// Feeds small XML texts to the converters and compares the records they fill with expected values.
// Options lists become the text of one settings block, a reader is placed on the configuration
// element around it, and a converter call moves values from there into its records. Optimization
// mapping, option collection, character references and child skipping are also called directly,
// without a whole configuration. Tests preset record fields or compare them with the defaults, so
// that a field left alone can be told from one that was written.
typedef std::vector<std::pair<const char*, std::vector<const char*>>> Options;

// A <configuration> holding one <settings> block of that name and options.
std::string Block(const char* name, const Options& options) {
  std::string text = "<configuration><settings><name>" + std::string(name) + "</name><data><version>1</version>";
  for (const auto& o : options) {
    text += "<option><name>" + std::string(o.first) + "</name>";
    // An empty list gives an option with a name and no state, while {""} gives one empty state;
    // the cases below use both. Names and states go in unescaped, so a '&' or '<' in them would be
    // read as markup.
    for (const char* s : o.second) text += "<state>" + std::string(s) + "</state>";
    text += "</option>";
  }
  return text + "</data></settings></configuration>";
}

// Reader positioned as the converters expect it: the current element is the configuration.
struct Positioned {
  // EXPECT is used because the fatal ASSERT macros return from the function and cannot be used in
  // a constructor. A failed parse is therefore reported, but the test still runs on.
  explicit Positioned(const std::string& text) {
    EXPECT_TRUE(reader.SetText(text.c_str())) << reader.ResultText();
    EXPECT_TRUE(reader.NextElement("configuration"));
  }
  CXmlReader reader;
};

// RTConfigPath is the option left out. The endian mode and FPU are stored before the call fails,
// so a false return does not mean untouched records; the library and the linker's semihosting
// setting still hold their defaults.
TEST(OptionMapping, GeneralNeedsAConfigurationPathEvenWhenTheSelectionIgnoresIt) {
  CProjConvert convert(nullptr, "");
  Positioned p(Block("General", {{"GEndianMode", {"1"}}, {"FPU", {"2"}}, {"GRuntimeLibSelect", {"1"}},
                                 {"GenLowLevelInterface", {"0"}}}));
  EXPECT_FALSE(convert.ReadGeneral(p.reader));
  EXPECT_EQ(convert.records().general.EndianMode, "big");  // assigned before the failure
  EXPECT_EQ(convert.records().general.Fpu, "VFPv2");
  EXPECT_EQ(convert.records().general.Library, DefaultGeneral().Library);
  EXPECT_EQ(convert.records().linker.Semihosting, DefaultLinker().Semihosting);
}

TEST(OptionMapping, BlockNameIsChecked) {
  CProjConvert convert(nullptr, "");
  Positioned compiler(Block("AARM", {}));
  EXPECT_FALSE(convert.ReadCompiler(compiler.reader));
  // Here the configuration has a child, but no settings element at all.
  Positioned missing("<configuration><name>x</name></configuration>");
  EXPECT_FALSE(convert.ReadGeneral(missing.reader));
}

// Level and strategy have to come from the same pair: CCOptLevel with CCOptStrategy, or
// CCOptimization with CCOptSizeSpeed. The strategy picks the variant at level 3, where 0, 1 and 2
// give -Oh, -Ohz and -Ohs and 4 writes nothing. At level 0 even strategy 9 still gives -On.
TEST(OptionMapping, OptimizationLevelAndStrategy) {
  struct {
    Options options;
    const char* optimization;
  } cases[] = {
      {{{"CCOptLevel", {"0"}}, {"CCOptStrategy", {"9"}}}, "-On"},
      {{{"CCOptLevel", {"1"}}, {"CCOptStrategy", {"0"}}}, "-Ol"},
      {{{"CCOptLevel", {"2"}}, {"CCOptStrategy", {"0"}}}, "-Om"},
      {{{"CCOptLevel", {"3"}}, {"CCOptStrategy", {"0"}}}, "-Oh"},
      {{{"CCOptLevel", {"3"}}, {"CCOptStrategy", {"1"}}}, "-Ohz"},
      {{{"CCOptLevel", {"3"}}, {"CCOptStrategy", {"2"}}}, "-Ohs"},
      {{{"CCOptLevel", {"3"}}, {"CCOptStrategy", {"4"}}}, "unchanged"},
      {{{"CCOptLevel", {"4"}}, {"CCOptStrategy", {"0"}}}, "unchanged"},
      {{{"CCOptLevel", {"1"}}}, "unchanged"},                          // the strategy is missing
      {{{"CCOptLevel", {"1"}}, {"CCOptSizeSpeed", {"0"}}}, "unchanged"},  // the other pair's strategy
      {{{"CCOptimization", {"2"}}, {"CCOptSizeSpeed", {"0"}}}, "-Om"},
  };
  for (auto& c : cases) {
    CProjConvert convert(nullptr, "");
    // A marker that no mapping produces, so a rejected pair shows up as a field that was not
    // written.
    convert.records().cparam.Optimization = "unchanged";
    OptionTable table;
    for (const auto& o : c.options) table[o.first] = std::vector<std::string>(o.second.begin(), o.second.end());
    convert.ReadOptimization(table);
    EXPECT_EQ(convert.records().cparam.Optimization, c.optimization);
  }
}

// With the override on, the file's path is stored if the file exists; a path that leads nowhere
// stores "" and still succeeds, but a missing IlinkIcfFile option fails. With the override off
// that option is not needed. The entry is the default label for override 0, empty for 1 with
// select 1, the given label for 1 with select 0, and a failure for 2.
TEST(OptionMapping, LinkerConfigurationFileAndEntry) {
  TempDir dir;
  // The cases keep pointers into this string, so it must stay alive and unmodified until the loop
  // ends.
  std::string icf = dir.Write("app.icf", "x");
  // Options shared by all cases, so that the expected result depends on the head alone.
  const Options rest = {{"IlinkDefines", {}}, {"IlinkKeepSymbols", {}}, {"IlinkRawBinaryFile", {""}},
                        {"IlinkEnableRemarks", {"0"}}, {"IlinkWarningsAreErrors", {"0"}},
                        {"IlinkUseExtraOptions", {"0"}}, {"IlinkAdditionalLibs", {}},
                        {"IlinkConfigDefines", {}}, {"IlinkMapFile", {"0"}}, {"IlinkLogFile", {"0"}}};
  struct {
    Options head;
    bool ok;
    const char* config;
    const char* entry;
  } cases[] = {
      {{{"IlinkIcfOverride", {"1"}}, {"IlinkIcfFile", {icf.c_str()}}}, true, icf.c_str(), "keep"},
      {{{"IlinkIcfOverride", {"1"}}, {"IlinkIcfFile", {"C:\\nowhere\\x.icf"}}}, true, "", "keep"},
      {{{"IlinkIcfOverride", {"0"}}, {"IlinkIcfFile", {icf.c_str()}}}, true, "keep", "keep"},
      {{{"IlinkIcfOverride", {"1"}}}, false, "keep", "keep"},
      {{{"IlinkIcfOverride", {"0"}}, {"IlinkOverrideProgramEntryLabel", {"0"}}}, true, "keep", "__iar_program_start"},
      {{{"IlinkIcfOverride", {"0"}}, {"IlinkOverrideProgramEntryLabel", {"1"}}, {"IlinkProgramEntryLabelSelect", {"1"}}},
       true, "keep", ""},
      {{{"IlinkIcfOverride", {"0"}}, {"IlinkOverrideProgramEntryLabel", {"1"}}, {"IlinkProgramEntryLabelSelect", {"0"}},
        {"IlinkProgramEntryLabel", {"start"}}},
       true, "keep", "start"},
      {{{"IlinkIcfOverride", {"0"}}, {"IlinkOverrideProgramEntryLabel", {"2"}}}, false, "keep", "keep"},
  };
  for (auto& c : cases) {
    CProjConvert convert(nullptr, "");
    convert.records().linker.Config = "keep";
    convert.records().linker.Entry = "keep";
    Options all = c.head;
    all.insert(all.end(), rest.begin(), rest.end());
    // "<configuration>" is 15 characters, so substr drops the block's own start tag and the new
    // prefix supplies another. The settings block thereby becomes the fifth child, behind four
    // empty elements, whereas ReadGeneral is given its block as the first child.
    Positioned p("<configuration><a/><b/><c/><d/>" + Block("ILINK", all).substr(15));
    EXPECT_EQ(convert.ReadLinker(p.reader), c.ok) << c.config << " " << c.entry;
    EXPECT_EQ(convert.records().linker.Config, c.config);
    EXPECT_EQ(convert.records().linker.Entry, c.entry);
  }
}

TEST(OptionMapping, SuccessfulBlocksLeaveTheReaderOnTheConfiguration) {
  CProjConvert convert(nullptr, "");
  Positioned p("<configuration><settings><name>AARM</name><data/></settings><after/></configuration>");
  EXPECT_FALSE(convert.ReadAssembler(p.reader));  // every option missing
  Positioned q(Block("General", {{"GEndianMode", {"0"}}, {"FPU", {"0"}}, {"GRuntimeLibSelect", {"0"}},
                                 {"RTConfigPath", {""}}, {"GenLowLevelInterface", {"1"}}}));
  // An empty state is enough for RTConfigPath: the option has to be present, not filled.
  EXPECT_TRUE(convert.ReadGeneral(q.reader));
  EXPECT_EQ(q.reader.ChildName(), "settings");
  // Position 1 is the configuration, the first element of the text; the settings block is left
  // selected as its child.
  EXPECT_EQ(q.reader.CurrentPos(), 1);
  EXPECT_EQ(convert.records().general.Library, "");
}

TEST(OptionMapping, ReadOptionsKeepsTheLaterListAndStopsAtAnOptionWithoutName) {
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText(
      "<data><option><name>A</name><state>1</state></option><option><name>B</name><version>2</version>"
      "<state>x</state><state/><state>y</state></option><option><name>A</name><state>2</state></option>"
      "<option><state>9</state></option><option><name>C</name></option></data>"));
  ASSERT_TRUE(reader.NextElement());
  OptionTable table;
  // ReadOptions walks the children of the current element, which is why the reader is moved to
  // data first. The second A replaces the first list instead of adding to it, an empty state is
  // kept as an empty string, and C is not reached because it follows the nameless option.
  CProjConvert::ReadOptions(table, reader);
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table["A"], std::vector<std::string>({"2"}));
  EXPECT_EQ(table["B"], std::vector<std::string>({"x", "", "y"}));
}

// A reference is replaced only with a lower-case x, four hex digits of either case, a closing ';'
// and a value other than zero. Anything else here stays byte for byte, such as &#x41; with its two
// digits.
TEST(OptionMapping, HexCharacterReferences) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"&#x4E2D;", "\xD6\xD0"},  // the code page 936 bytes of U+4E2D
      {"&#x4e2d;", "\xD6\xD0"},
      {"a&#x0041;b", "aAb"},
      {"&#x0000;", "&#x0000;"},
      {"&#xZZZZ;", "&#xZZZZ;"},
      {"&#x41;", "&#x41;"},
      {"&#x4E2D", "&#x4E2D"},
      {"&#X4E2D;", "&#X4E2D;"},
  };
  for (auto& c : cases) {
    std::string text = c.in;
    CProjConvert::DecodeHexCharRefs(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(OptionMapping, SkipChildren) {
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText("<c><a/><b/><d/></c>"));
  ASSERT_TRUE(reader.NextElement());
  EXPECT_TRUE(CProjConvert::SkipChildren(reader, 2));
  EXPECT_EQ(reader.ChildName(), "b");
  // Starting from b, only d is left, so a second skip of two cannot be completed.
  EXPECT_FALSE(CProjConvert::SkipChildren(reader, 2));
}

}  // namespace
