#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cmdline/ArgumentSteps.h"
#include "cmdline/AssemblerArguments.h"
#include "cmdline/CompilerArguments.h"

namespace {

bool NeedsText(StepKind kind) {
  switch (kind) {
    case StepKind::kOptionPair:
    case StepKind::kLibraryConfig:
    case StepKind::kDeviceCpu:
    case StepKind::kStandIncludePair:
    case StepKind::kStandIncludeJoined:
    case StepKind::kAssemblerListing:
      return true;
    default:
      return false;
  }
}

// Every inherited row names the attribute the mask index stands for, every mask index is used,
// rows that read an attribute name one, and rows that emit an option have it.
void CheckTable(const StepTable& table, const char* const* inheritable, int inheritableCount) {
  std::set<int> used;
  for (size_t i = 0; i < table.count; ++i) {
    const ArgumentStep& step = table.steps[i];
    SCOPED_TRACE("step " + std::to_string(i + 1));
    if (step.source == StepSource::kInherited) {
      ASSERT_GE(step.index, 0);
      ASSERT_LT(step.index, inheritableCount);
      EXPECT_STREQ(step.attribute, inheritable[step.index]);
      used.insert(step.index);
    } else {
      EXPECT_EQ(step.index, -1);
    }
    EXPECT_EQ(step.source == StepSource::kNone, step.attribute == nullptr);
    EXPECT_EQ(NeedsText(step.kind), step.text != nullptr);
  }
  EXPECT_EQ(used.size(), static_cast<size_t>(inheritableCount));
}

}  // namespace

TEST(StepTables, CompilerTableInvariants) {
  StepTable table = CompilerSteps();
  CheckTable(table, kCParamInheritable, kCInhCount);
}

TEST(StepTables, AssemblerTableInvariants) {
  StepTable table = AssemblerSteps();
  CheckTable(table, kAsmParamInheritable, kAInhCount);
  EXPECT_EQ(table.steps[2].kind, StepKind::kRequireConfiguration);
}

TEST(StepTables, InheritableNamesAreDistinct) {
  std::set<std::string> c(kCParamInheritable, kCParamInheritable + kCInhCount);
  std::set<std::string> a(kAsmParamInheritable, kAsmParamInheritable + kAInhCount);
  EXPECT_EQ(c.size(), static_cast<size_t>(kCInhCount));
  EXPECT_EQ(a.size(), static_cast<size_t>(kAInhCount));
}

TEST(StepTables, OptimizationSwitchLevelsAreDistinct) {
  std::set<std::string> levels;
  for (size_t i = 0; i < kOptimizationSwitchCount; ++i) {
    levels.insert(kOptimizationSwitches[i].level);
    EXPECT_NE(kOptimizationSwitches[i].switches[0], nullptr);
  }
  EXPECT_EQ(levels.size(), kOptimizationSwitchCount);
}
