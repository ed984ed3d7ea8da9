#include "ui/sheet/SheetLogic.h"

#include "project/ProjectModel.h"
#include "settings/Sections.h"
#include "toolchain/Captions.h"
#include "ui/TabCaptions.h"
#include "ui/pages/FileCfgLogic.h"
#include "win32/AnsiChars.h"

namespace {

// str() ids of the titles (the tab captions' are in TabCaptions.h).
const unsigned kTitleConfiguration = 0, kTitleFile = 1, kTitleGroup = 2;
const int kOwnCaption = -1;

const char* const kPageClassNames[] = {"CDevicePage", "CGeneralPage", "COutputPage", "CListPage",
                                       "CUserPage",   "CCCppPage",    "CAsmPage",    "CLinkerPage",
                                       "CDebugPage",  "CFileCfgPage"};

struct FileTypeMode {
  int fileType;
  SheetMode mode;
};
const FileTypeMode kFileTypeModes[] = {
    {1, kModeCFile}, {2, kModeAsmFile}, {3, kModeCFile}, {4, kModeHeaderFile},
};

}  // namespace

SheetMode ModeOf(const CXmlElement* element) {
  int fileType = 0;
  element->AttributeInt("FileType", &fileType);
  if (fileType == 0) return element->HasTag(kTagFilter) ? kModeGroup : kModeOtherFile;
  for (const FileTypeMode& m : kFileTypeModes)
    if (m.fileType == fileType) return m.mode;
  return kModeOtherFile;
}

std::string SheetTitle(SheetMode mode, const std::string& configurationName, const std::string& elementName) {
  std::string quoted = " \"" + configurationName + "\"";
  if (mode == kModeConfiguration) return str(kTitleConfiguration) + quoted;
  std::string title = str(mode == kModeGroup ? kTitleGroup : kTitleFile);
  if (!elementName.empty()) title += " - " + elementName;
  return title + quoted;
}

namespace {
std::string AttributeText(const CXmlElement* element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? value : "";
}
}  // namespace

std::string EditedName(const CXmlElement* element) {
  if (!element) return std::string();
  if (element->HasTag(kTagFilter)) return AttributeText(element, "Name");
  std::string path = AttributeText(element, "RelativePath");
  size_t slash = FindLastAnsiOf(path, "\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* PageClassName(PageKind kind) { return kPageClassNames[kind]; }

const SheetLayout& LayoutOf(SheetMode mode) {
  static const SheetLayout kConfiguration = {
      {{kPageDevice, kCaptionDevice}, {kPageGeneral, kCaptionGeneral}, {kPageOutput, kCaptionOutput},
       {kPageList, kCaptionList}, {kPageUser, kCaptionUser}, {kPageCCpp, kCaptionCCpp},
       {kPageAsm, kCaptionAsm}, {kPageLinker, kCaptionLinker}, {kPageDebug, kCaptionDebug}},
      1, "CGeneralPage"};
  static const SheetLayout kAsmFile = {{{kPageFile, kOwnCaption}, {kPageAsm, kCaptionAsm}}, 0, "CFileCfgPage"};
  static const SheetLayout kCFile = {{{kPageFile, kOwnCaption}, {kPageCCpp, kCaptionCCpp}}, 0, "CFileCfgPage"};
  static const SheetLayout kGroup = {
      {{kPageFile, kOwnCaption}, {kPageCCpp, kCaptionCCpp}, {kPageAsm, kCaptionAsm}}, 0, "CFileCfgPage"};
  static const SheetLayout kNone = {{}, 0, ""};
  switch (mode) {
    case kModeConfiguration: return kConfiguration;
    case kModeAsmFile: return kAsmFile;
    case kModeCFile: return kCFile;
    case kModeGroup: return kGroup;
    default: return kNone;
  }
}

std::string TabCaption(const PageSlot& slot) {
  return slot.captionId == kOwnCaption ? FilePageCaption() : str(static_cast<unsigned>(slot.captionId));
}

ChangeResult WhatChanged(const ChangeFacts& f) {
  ChangeResult r;
  if (f.deviceChanged) r.c = r.assembler = r.any = true;
  bool fileMode = f.mode == kModeAsmFile || f.mode == kModeCFile || f.mode == kModeGroup;
  if (fileMode && f.inclusionChanged) r.any = true;
  if (f.mode == kModeConfiguration || f.mode == kModeGroup) {
    if (f.cParamChanged) r.c = true;
    if (f.asmParamChanged) r.assembler = true;
    if (f.generalChanged || f.outputChanged) r.c = r.assembler = true;
    if (f.mode == kModeConfiguration && f.linkerChanged) r.any = true;
  }
  if (f.mode == kModeCFile && f.cParamChanged) r.c = true;
  if (f.mode == kModeAsmFile && f.asmParamChanged) r.assembler = true;
  if (r.c || r.assembler) r.any = true;
  return r;
}

std::vector<const char*> OverrideTags(SheetMode mode) {
  switch (mode) {
    case kModeCFile: return {kSecCParam};
    case kModeAsmFile: return {kSecAsmParam};
    case kModeGroup: return {kSecAsmParam, kSecCParam};  // the assembler first
    default: return {};
  }
}
