#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "cmdline/SectionChain.h"
#include "project/ProjectModel.h"

class SectionChainTest : public ProjectFixture {};

TEST_F(SectionChainTest, WithoutLocalSectionsTheConfigurationsOwn) {
  SectionChain s = FindEffectiveSection(file, kSecCParam);
  EXPECT_EQ(s.section, cparam);
  EXPECT_TRUE(s.chain.empty());
}

TEST_F(SectionChainTest, NearestLocalFirstConfigurationLast) {
  CXmlElement* own = AddLocalSection(file, kSecCParam, {});
  CXmlElement* grouped = AddLocalSection(group, kSecCParam, {});
  SectionChain s = FindEffectiveSection(file, kSecCParam);
  EXPECT_EQ(s.section, own);
  ASSERT_EQ(s.chain.size(), 2u);
  EXPECT_EQ(s.chain[0], grouped);
  EXPECT_EQ(s.chain[1], cparam);
  // The assembler's sections are looked up separately.
  SectionChain a = FindEffectiveSection(file, kSecAsmParam);
  EXPECT_EQ(a.section, asmparam);
  EXPECT_TRUE(a.chain.empty());
}

TEST_F(SectionChainTest, OnlyMarkedElementsWithTheActiveConfigurationsSectionCount) {
  AddLocalSection(group, kSecCParam, {})->SetAttribute("Name", "Release");
  CXmlElement* own = AddChild(file, kSecCParam, {{"Name", "Debug"}});  // no "LocalConfigure" 1
  SectionChain s = FindEffectiveSection(file, kSecCParam);
  EXPECT_EQ(s.section, cparam);
  EXPECT_TRUE(s.chain.empty());
  file->SetAttribute("LocalConfigure", "1");
  s = FindEffectiveSection(file, kSecCParam);
  EXPECT_EQ(s.section, own);
  ASSERT_EQ(s.chain.size(), 1u);
  EXPECT_EQ(s.chain[0], cparam);
}

TEST_F(SectionChainTest, NoSectionAnywhere) {
  configuration->RemoveChild(cparam);
  delete cparam;
  EXPECT_EQ(FindEffectiveSection(file, kSecCParam).section, nullptr);
}

TEST_F(SectionChainTest, InheritedValueFollowsTheMasks) {
  CXmlElement* own = AddLocalSection(file, kSecCParam, {{"Optimization", "-Oh"}});
  CXmlElement* grouped = AddLocalSection(group, kSecCParam, {{"Optimization", "-Om"}});
  cparam->SetAttribute("Optimization", "-On");
  struct {
    const char* fileMask;
    const char* groupMask;
    const char* expected;
  } cases[] = {
      {"000000000000", "000000000000", "-Oh"},
      {"111111111110", "111111111110", "-Oh"},
      {"111111111111", "000000000000", "-Om"},
      {"111111111111", "11111111111x", "-Om"},  // any character but "1" keeps the own value
      {"111111111111", "111111111111", "-On"},  // all inherit: the configuration's
      {"11111111111", "111111111111", "-Oh"},   // index past the mask's end is not "1"
      {"", "", "-Oh"},
      {"111111111111", "", "-Om"},
  };
  for (const auto& c : cases) {
    own->SetAttribute("state_3", c.fileMask);
    grouped->SetAttribute("state_3", c.groupMask);
    SectionChain s = FindEffectiveSection(file, kSecCParam);
    EXPECT_STREQ(InheritedValue(s, "Optimization", kCInhOptimization), c.expected)
        << c.fileMask << " " << c.groupMask;
  }
}

TEST_F(SectionChainTest, AtConfigurationLevelTheOwnValuesCount) {
  cparam->SetAttribute("Optimization", "-Ohz");  // its mask is all "1", but nothing lies above
  SectionChain s = FindEffectiveSection(file, kSecCParam);
  EXPECT_STREQ(InheritedValue(s, "Optimization", kCInhOptimization), "-Ohz");
  EXPECT_STREQ(InheritedValue(s, "Missing", kCInhOptimization), "");
}

TEST_F(SectionChainTest, ChainDirectoriesInOrderThenAllSymbolsOnce) {
  CXmlElement* grouped = AddLocalSection(group, kSecCParam, {{"Dir", "D:\\g"}, {"Define", "G S"}});
  cparam->SetAttribute("Dir", "D:\\c1;D:\\c2");
  cparam->SetAttribute("Define", "C S G");
  std::string args;
  AddChainIncludesAndDefines({grouped, cparam}, args, false);
  EXPECT_EQ(args, R"( "-ID:\g"\ "-ID:\c1"\ "-ID:\c2"\ "-DG" "-DS" "-DC")");
}
