// The options of the assembler (iasmarm), composed from a file's effective IAR_AsmParam section
// and its chain, the configuration's IAR_GENERAL, the device's core and the toolchain profile.
#pragma once
#include <string>

#include "cmdline/ArgumentSteps.h"
#include "cmdline/SectionChain.h"

// The assembler's 17 steps in command-line order (step 3 is the configuration test).
StepTable AssemblerSteps();

// Appends the assembler options to args (which already holds "--IDE2", the source, "-o" and the
// object). The listing directory is the object directory. Without an active configuration it
// stops after the core and listing arguments and returns false; no message is shown.
bool BuildAssemblerArguments(std::string& args, const SectionChain& settings,
                             const std::string& listingDirectory);
