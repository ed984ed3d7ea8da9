// The compiler's and the assembler's options as tables of steps, applied in table order. Each row
// says where a value comes from and how it becomes arguments; the option knowledge lives in the
// rows (CompilerArguments.cpp, AssemblerArguments.cpp), the emitting rules here.
#pragma once
#include <cstddef>
#include <string>

#include "cmdline/SectionChain.h"
#include "project/HostInterface.h"

enum class StepSource {
  kNone,       // the step reads no attribute
  kEffective,  // the effective section
  kGeneral,    // the active configuration's IAR_GENERAL
  kInherited,  // InheritedValue(attribute, index)
};

enum class StepKind {
  kValue,                 // the value as one quoted argument
  kOptionPair,            // AddOptionPair(value, text)
  kListing,               // value not empty: the value, then the listing directory argument
  kLibraryConfig,         // value not empty: text, then the value with the toolkit root in front
                          // unless it contains ":" (no macro expansion)
  kOptimizationSwitches,  // the switches that go with the optimisation level in the value
  kDeviceCpu,             // text ("--cpu") and the device's core name, when there is one
  kStandIncludePair,      // value not empty: text ("-I"), then toolkit root + value as a directory
  kStandIncludeJoined,    // value not empty: text ("-I") + toolkit root + value, one directory argument
  kAssemblerListing,      // value exactly "1": "-L" + listing directory as a directory argument,
                          // then the effective section's attribute named by text (the tab width)
  kRequireConfiguration,  // no active configuration: stop, the command line cannot be built
  kProfileIncludes,       // AddIncludeDirs of the toolchain profile's include directories
  kIncludeDirs,           // AddIncludeDirs(value)
  kChainIncludesAndDefines,  // AddChainIncludesAndDefines over the chain
  kDefines,               // AddDefines(value)
  kExtraArgs,             // AddExtraArgs(value)
};

struct ArgumentStep {
  StepKind kind;
  StepSource source;
  const char* attribute;  // the attribute read, or null for kNone
  int index;              // the "state_3" index for kInherited, else -1
  const char* text;       // the option name, or the companion attribute of kAssemblerListing
};

struct StepTable {
  const ArgumentStep* steps;
  size_t count;
};

// What the steps read besides the sections.
struct StepInputs {
  const SectionChain* settings;
  const CXmlElement* general;       // IAR_GENERAL of the active configuration, may be null
  bool haveConfiguration;           // an active configuration exists
  std::string listingDirectory;
  std::string toolkitRoot;          // ends in "\" when the toolchain is known
  std::string profileIncludes;      // the profile's include directories (";"-separated)
  std::string cpuType;              // the device's core name, "" for none
  bool assembler;
};

// Applies the steps in order; false when a kRequireConfiguration step finds no configuration
// (the arguments appended before it stay).
bool ApplyArgumentSteps(std::string& args, const StepTable& table, const StepInputs& inputs);

// Optimisation levels that come with switches turning single optimisations off.
struct OptimizationSwitches {
  const char* level;
  const char* const* switches;  // null-terminated
};
extern const OptimizationSwitches kOptimizationSwitches[];
extern const size_t kOptimizationSwitchCount;

// Fills the inputs that come from the project model, the toolchain and the host context.
StepInputs GatherStepInputs(const SectionChain& settings, const std::string& listingDirectory,
                            bool assembler);
