#include "toolchain/PathMacros.h"

#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"

std::string ExpandPathMacros(const std::string& path) {
  return ExpandPathMacros(path, Toolchain().toolkitRoot, ProjectDirectory());
}

std::string CollapsePathMacros(const std::string& path) {
  return CollapsePathMacros(path, Toolchain().toolkitRoot, ProjectDirectory());
}

std::string ResolveExistingPath(const std::string& path) {
  return ResolveExistingPath(path, Toolchain().toolkitRoot, ProjectDirectory());
}
