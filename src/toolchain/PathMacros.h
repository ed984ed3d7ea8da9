// The path macros against the located toolchain's root (Toolchain().toolkitRoot) and the open
// project's directory (ProjectDirectory()), as the rest of the plug-in uses them; the rules are
// Paths.h's.
#pragma once
#include <string>

std::string ExpandPathMacros(const std::string& path);
std::string CollapsePathMacros(const std::string& path);
std::string ResolveExistingPath(const std::string& path);
