#include "cmdline/AssemblerArguments.h"

using K = StepKind;
using S = StepSource;

// S = effective section, G = IAR_GENERAL, I = inherited along the chain by "state_3" index.
// No "--endian" here, and the extra options come before the chain's directories and all symbols.
static const ArgumentStep kAssemblerSteps[] = {
    {K::kDeviceCpu, S::kNone, nullptr, -1, "--cpu"},                               // 1
    {K::kAssemblerListing, S::kEffective, "OutputList", -1, "TabSpacing"},         // 2
    {K::kRequireConfiguration, S::kNone, nullptr, -1, nullptr},                    // 3
    {K::kOptionPair, S::kGeneral, "Fpu", -1, "--fpu"},                             // 4
    {K::kStandIncludeJoined, S::kInherited, "StandInclude", kAInhStandInclude, "-I"},  // 5
    {K::kProfileIncludes, S::kNone, nullptr, -1, nullptr},                         // 6
    {K::kIncludeDirs, S::kEffective, "Dir", -1, nullptr},                          // 7
    {K::kValue, S::kInherited, "Warning", kAInhWarning, nullptr},                  // 8
    {K::kValue, S::kInherited, "MaxError", kAInhMaxError, nullptr},                // 9
    {K::kValue, S::kInherited, "AlterRigstName", kAInhAlterRigstName, nullptr},    // 10
    {K::kValue, S::kInherited, "MacroQuote", kAInhMacroQuote, nullptr},            // 11
    {K::kValue, S::kInherited, "Multibyte", kAInhMultibyte, nullptr},              // 12
    {K::kValue, S::kInherited, "DebugInfo", kAInhDebugInfo, nullptr},              // 13
    {K::kValue, S::kInherited, "CaseSensitive", kAInhCaseSensitive, nullptr},      // 14
    {K::kExtraArgs, S::kEffective, "UserCmd", -1, nullptr},                        // 15
    {K::kChainIncludesAndDefines, S::kNone, nullptr, -1, nullptr},                 // 16
    {K::kDefines, S::kEffective, "Define", -1, nullptr},                           // 17
};

StepTable AssemblerSteps() {
  return {kAssemblerSteps, sizeof(kAssemblerSteps) / sizeof(kAssemblerSteps[0])};
}

bool BuildAssemblerArguments(std::string& args, const SectionChain& settings,
                             const std::string& listingDirectory) {
  return ApplyArgumentSteps(args, AssemblerSteps(),
                            GatherStepInputs(settings, listingDirectory, true));
}
