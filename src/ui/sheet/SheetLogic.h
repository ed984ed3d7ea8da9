// The settings sheet's decisions, apart from any window: which mode an element opens in, the
// sheet's title, the pages of each mode with their tab captions, start page and commit page, and
// what changed once the sheet closed with OK.
#pragma once
#include <string>
#include <vector>

#include "project/XmlElement.h"

enum SheetMode {
  kModeConfiguration = 0,  // the active configuration (the project root was passed)
  kModeAsmFile = 1,
  kModeCFile = 2,
  kModeHeaderFile = 3,
  kModeOtherFile = 4,
  kModeGroup = 5,
};

// The mode of a File or Filter element by its tag and "FileType" (0 when missing). Not for the root.
SheetMode ModeOf(const CXmlElement* element);

// "IAR for ARM 工程配置 "Debug"" for the configuration. A group or a file: its title, then, so that
// two sheets can be told apart, " - ", the element's name and the configuration's in quotes, e.g.
// 文件配置 - clock.c "Debug" (without a name: 文件配置 "Debug").
std::string SheetTitle(SheetMode mode, const std::string& configurationName, const std::string& elementName = "");

// The name a group or file sheet shows: a Filter's "Name", a File's file name (its "RelativePath"
// after the last "\" or "/").
std::string EditedName(const CXmlElement* element);

// The pages a sheet can show.
enum PageKind {
  kPageDevice, kPageGeneral, kPageOutput, kPageList, kPageUser, kPageCCpp, kPageAsm, kPageLinker,
  kPageDebug, kPageFile
};

// The class name each page reports to the sheet from its apply handler ("CGeneralPage", ...).
const char* PageClassName(PageKind kind);

struct PageSlot {
  PageKind kind;
  int captionId;  // str() id of the tab caption; -1: the page's own caption "属性"
};

struct SheetLayout {
  std::vector<PageSlot> pages;  // in tab order; empty for modes 3 and 4
  int startPage = 0;
  const char* commitPage = "";  // the class name whose apply commits the sections
};

const SheetLayout& LayoutOf(SheetMode mode);

// The tab caption of a slot in the current language.
std::string TabCaption(const PageSlot& slot);

// What the sheet knows after OK, and what the build must be told.
struct ChangeFacts {
  SheetMode mode = kModeConfiguration;
  bool deviceChanged = false;    // the device page chose another device
  bool inclusionChanged = false; // file modes: the inclusion state differs from the one at opening
  bool cParamChanged = false;    // working IAR_CParam record differs from its baseline
  bool asmParamChanged = false;
  bool generalChanged = false;
  bool outputChanged = false;    // an IAR_Output copy was handed to the host
  bool linkerChanged = false;    // mode 0: the baseline IAR_Linker record no longer matches the section
};

struct ChangeResult {
  bool c = false, assembler = false, any = false;
  bool operator==(const ChangeResult& o) const { return c == o.c && assembler == o.assembler && any == o.any; }
};

ChangeResult WhatChanged(const ChangeFacts& facts);

// File and group modes: the section tags the sheet writes, in commit order.
std::vector<const char*> OverrideTags(SheetMode mode);
