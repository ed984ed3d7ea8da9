#include "ui/controls/BrowseRules.h"

#include "toolchain/PathMacros.h"
#include "project/Language.h"
#include "toolchain/Paths.h"

const char* BrowseFolderTitle() { return Localized("请选择目录:", "Choose a folder:"); }

std::string SystemFilter(const std::string& barFilter) {
  std::string filter = barFilter;
  for (char& c : filter) {
    if (c == '|') c = '\0';
  }
  return filter;
}

std::string FolderStartPath(const std::string& editorText) {
  std::string path = ExpandPathMacros(editorText);
  if (path.empty()) return path;
  if (!IsAbsolutePath(path) && !ProjectDirectory().empty()) path = ProjectDirectory() + path;
  std::string full = FullPath(path);
  return full.empty() ? path : full;
}

std::string ChosenFolderText(const std::string& chosenPath) { return CollapsePathMacros(chosenPath); }
