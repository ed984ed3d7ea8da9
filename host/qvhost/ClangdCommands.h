// compdb --clangd: the plug-in's compiler command lines turned into clang's, for an editor on Linux.
#pragma once
#include <functional>
#include <string>
#include <vector>

// The arguments of a tool command line as the plug-in writes it: the tool path unquoted, then each
// argument in double quotes, a directory argument followed by a backslash after its closing quote
// (which belongs to the argument). The tool path is the first item.
std::vector<std::string> SplitToolCommandLine(const std::string& commandLine);

// clang's arguments for the compiler arguments iar (without the tool path): --target=arm-none-eabi,
// -mcpu from the core, the byte order and instruction set, -I and -D as given, the toolkit's own
// include directory (-I with a separate value) as a system include, the preinclude; the options
// clang has no counterpart for are left out. unixPath maps a Windows path to a Linux one.
std::vector<std::string> ClangArguments(const std::vector<std::string>& iar,
                                        const std::function<std::string(const std::string&)>& unixPath);

// The Linux path of a Windows path through Wine's drive mapping (the prefix's dosdevices), as ANSI
// text like every other; "" when it cannot be mapped (not under Wine).
std::string UnixPathOf(const std::string& ansiPath);
