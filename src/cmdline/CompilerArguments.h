// The options of the C/C++ compiler (iccarm), composed from a file's effective IAR_CParam section
// and its chain, the configuration's IAR_GENERAL, the device's core and the toolchain profile.
#pragma once
#include <string>

#include "cmdline/ArgumentSteps.h"
#include "cmdline/SectionChain.h"

// "不存在可用的工程配置。" CR LF "请在工具栏的 【选择目标配置】列表框的 <new...> 中新建", in the
// English build an English form
extern const char* const kNoConfigurationMessage;

// The compiler's 28 steps in command-line order.
StepTable CompilerSteps();

// Appends the compiler options to args (which already holds "--IDE2", the source, "-o" and the
// object). The listing directory is the object directory. Without an active configuration it shows
// kNoConfigurationMessage, appends nothing and returns false.
bool BuildCompilerArguments(std::string& args, const SectionChain& settings,
                            const std::string& listingDirectory);
