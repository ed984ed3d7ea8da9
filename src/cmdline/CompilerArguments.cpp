#include "cmdline/CompilerArguments.h"

#include "project/Language.h"
#include "project/ProjectModel.h"
#include "project/ShowMessage.h"

const char* const kNoConfigurationMessage = Localized(
    "不存在可用的工程配置。\r\n请在工具栏的 【选择目标配置】列表框的 <new...> 中新建",
    "There is no project configuration to use.\r\nCreate one with <new...> in the toolbar's [Select Target Configuration] list");

using K = StepKind;
using S = StepSource;

// S = effective section, G = IAR_GENERAL, I = inherited along the chain by "state_3" index.
static const ArgumentStep kCompilerSteps[] = {
    {K::kListing, S::kEffective, "List", -1, nullptr},                       // 1
    {K::kListing, S::kEffective, "ListAsm", -1, nullptr},                    // 2
    {K::kLibraryConfig, S::kGeneral, "Library", -1, "--dlib_config"},        // 3
    {K::kOptimizationSwitches, S::kInherited, "Optimization", kCInhOptimization, nullptr},  // 4
    {K::kValue, S::kInherited, "DebugRelease", kCInhDebugRelease, nullptr},  // 5
    {K::kOptionPair, S::kGeneral, "EndianMode", -1, "--endian"},             // 6
    {K::kDeviceCpu, S::kNone, nullptr, -1, "--cpu"},                         // 7
    {K::kValue, S::kInherited, "MultitypeSupport", kCInhMultitypeSupport, nullptr},        // 8
    {K::kValue, S::kInherited, "Language", kCInhLanguage, nullptr},                        // 9
    {K::kValue, S::kInherited, "RequirePrototypes", kCInhRequirePrototypes, nullptr},      // 10
    {K::kValue, S::kInherited, "CharSignedUnsigned", kCInhCharSignedUnsigned, nullptr},    // 11
    {K::kValue, S::kInherited, "LanguageConformance", kCInhLanguageConformance, nullptr},  // 12
    {K::kOptionPair, S::kGeneral, "Fpu", -1, "--fpu"},                       // 13
    {K::kValue, S::kInherited, "WarnAsErr", kCInhWarnAsErr, nullptr},        // 14
    {K::kValue, S::kInherited, "EnRemark", kCInhEnRemark, nullptr},          // 15
    {K::kOptionPair, S::kEffective, "DiagSuppress", -1, "--diag_suppress"},  // 16
    {K::kOptionPair, S::kEffective, "DiagRemark", -1, "--diag_remark"},      // 17
    {K::kOptionPair, S::kEffective, "DiagWarn", -1, "--diag_warning"},       // 18
    {K::kOptionPair, S::kEffective, "DiagErr", -1, "--diag_error"},          // 19
    {K::kStandIncludePair, S::kInherited, "StandInclude", kCInhStandInclude, "-I"},        // 20
    {K::kValue, S::kInherited, "Interwork", kCInhInterwork, nullptr},        // 21
    {K::kOptionPair, S::kInherited, "CpuMode", kCInhCpuMode, "--cpu_mode"},  // 22
    {K::kValue, S::kInherited, "Optimization", kCInhOptimization, nullptr},  // 23
    {K::kProfileIncludes, S::kNone, nullptr, -1, nullptr},                   // 24
    {K::kIncludeDirs, S::kEffective, "Dir", -1, nullptr},                    // 25
    {K::kChainIncludesAndDefines, S::kNone, nullptr, -1, nullptr},           // 26
    {K::kDefines, S::kEffective, "Define", -1, nullptr},                     // 27
    {K::kExtraArgs, S::kEffective, "UserCmd", -1, nullptr},                  // 28
};

StepTable CompilerSteps() {
  return {kCompilerSteps, sizeof(kCompilerSteps) / sizeof(kCompilerSteps[0])};
}

bool BuildCompilerArguments(std::string& args, const SectionChain& settings,
                            const std::string& listingDirectory) {
  if (!Model().ActiveConfiguration()) {
    ShowMessage(kNoConfigurationMessage, 0);
    return false;
  }
  return ApplyArgumentSteps(args, CompilerSteps(),
                            GatherStepInputs(settings, listingDirectory, false));
}
