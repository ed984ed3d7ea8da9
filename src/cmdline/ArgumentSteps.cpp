#include "cmdline/ArgumentSteps.h"

#include "cmdline/Arguments.h"
#include "cmdline/Device.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "settings/Sections.h"
#include "toolchain/Toolchain.h"

static const char* const kLowSwitches[] = {"--no_cse",        "--no_unroll",     "--no_inline",
                                           "--no_code_motion", "--no_tbaa",      "--no_clustering",
                                           "--no_scheduling", nullptr};
static const char* const kMediumSwitches[] = {"--no_unroll", "--no_inline", "--no_tbaa",
                                              "--no_scheduling", nullptr};

const OptimizationSwitches kOptimizationSwitches[] = {
    {"-On", kLowSwitches},
    {"-Ol", kLowSwitches},
    {"-Om", kMediumSwitches},
};
const size_t kOptimizationSwitchCount = sizeof(kOptimizationSwitches) / sizeof(kOptimizationSwitches[0]);

static void AddOptimizationSwitches(std::string& args, const std::string& level) {
  for (const OptimizationSwitches& row : kOptimizationSwitches) {
    if (level != row.level) continue;
    for (const char* const* s = row.switches; *s; ++s) AddQuotedArg(args, *s);
    return;
  }
}

static std::string StepValue(const ArgumentStep& step, const StepInputs& in) {
  switch (step.source) {
    case StepSource::kEffective: return SectionValue(in.settings->section, step.attribute);
    case StepSource::kGeneral: return SectionValue(in.general, step.attribute);
    case StepSource::kInherited: return InheritedValue(*in.settings, step.attribute, step.index);
    case StepSource::kNone: break;
  }
  return std::string();
}

bool ApplyArgumentSteps(std::string& args, const StepTable& table, const StepInputs& in) {
  for (size_t i = 0; i < table.count; ++i) {
    const ArgumentStep& step = table.steps[i];
    const std::string value = StepValue(step, in);
    switch (step.kind) {
      case StepKind::kValue:
        AddQuotedArg(args, value);
        break;
      case StepKind::kOptionPair:
        AddOptionPair(args, value, step.text);
        break;
      case StepKind::kListing:
        if (value.empty()) break;
        AddQuotedArg(args, value);
        AddDirectoryArg(args, "", in.listingDirectory);
        break;
      case StepKind::kLibraryConfig:
        if (value.empty()) break;
        AddQuotedArg(args, step.text);
        AddQuotedArg(args, value.find(':') == std::string::npos ? in.toolkitRoot + value : value);
        break;
      case StepKind::kOptimizationSwitches:
        AddOptimizationSwitches(args, value);
        break;
      case StepKind::kDeviceCpu:
        AddOptionPair(args, in.cpuType, step.text);
        break;
      case StepKind::kStandIncludePair:
        if (value.empty()) break;
        AddQuotedArg(args, step.text);
        AddDirectoryArg(args, "", in.toolkitRoot + value);
        break;
      case StepKind::kStandIncludeJoined:
        if (value.empty()) break;
        AddDirectoryArg(args, step.text, in.toolkitRoot + value);
        break;
      case StepKind::kAssemblerListing:
        if (value != "1") break;
        AddDirectoryArg(args, "-L", in.listingDirectory);
        AddQuotedArg(args, SectionValue(in.settings->section, step.text));
        break;
      case StepKind::kRequireConfiguration:
        if (!in.haveConfiguration) return false;
        break;
      case StepKind::kProfileIncludes:
        AddIncludeDirs(args, in.profileIncludes);
        break;
      case StepKind::kIncludeDirs:
        AddIncludeDirs(args, value);
        break;
      case StepKind::kChainIncludesAndDefines:
        AddChainIncludesAndDefines(in.settings->chain, args, in.assembler);
        break;
      case StepKind::kDefines:
        AddDefines(args, value);
        break;
      case StepKind::kExtraArgs:
        AddExtraArgs(args, value);
        break;
    }
  }
  return true;
}

StepInputs GatherStepInputs(const SectionChain& settings, const std::string& listingDirectory,
                            bool assembler) {
  StepInputs in;
  const CXmlElement* configuration = Model().ActiveConfiguration();
  const char* profile = Context().profileName;
  in.settings = &settings;
  in.general = configuration ? configuration->FirstChild(kSecGeneral) : nullptr;
  in.haveConfiguration = configuration != nullptr;
  in.listingDirectory = listingDirectory;
  in.toolkitRoot = Toolchain().toolkitRoot;
  in.profileIncludes = GetProfileField(profile ? profile : "", kProfileIncludeDirs);
  in.cpuType = DeviceCpuType(Context().device);
  in.assembler = assembler;
  return in;
}
