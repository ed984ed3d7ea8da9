#include "ui/pages/FileCfgLogic.h"

#include <cstdio>
#include <cstdlib>

#include "project/Host.h"
#include "project/Language.h"
#include "project/ProjectModel.h"

namespace {

const char* const kEntries[kFileTypeEntries] = {"C语言源文件", "汇编文件", "C++源文件", "头文件",
                                                "库文件",     "目标文件", "文本文件",  "其它文件"};
const char* const kEnglishEntries[kFileTypeEntries] = {"C source file", "Assembler file", "C++ source file",
                                                       "Header file",   "Library file",   "Object file",
                                                       "Text file",     "Other file"};

struct FileTypeRow {
  int fileType, index;
};
const FileTypeRow kFileTypeRows[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {10, 4}, {11, 5}, {12, 6}};
const int kOtherIndex = 7;

const char* const kIncBuild = "incBuild";

}  // namespace

const char* FileTypeEntry(int index) {
  if (index < 0 || index >= kFileTypeEntries) return "";
  return Localized(kEntries[index], kEnglishEntries[index]);
}

const char* FilePageCaption() { return Localized("属性", "Properties"); }

int FileTypeIndex(int fileType) {
  for (const FileTypeRow& r : kFileTypeRows)
    if (r.fileType == fileType) return r.index;
  return kOtherIndex;
}

std::string SizeText(uint64_t bytes) {
  char text[32];
  snprintf(text, sizeof text, "%llu Bytes", static_cast<unsigned long long>(bytes));
  return text;
}

std::string TimeText(const LocalTime& t) {
  char text[64];
  snprintf(text, sizeof text, "%04d-%02d-%02d  %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return text;
}

InclusionState InclusionOf(const char* incBuild) {
  long n = incBuild ? strtol(incBuild, nullptr, 10) : 0;
  if (n == 0) return kNotBuilt;
  return n == kAsParent ? kAsParent : kBuilt;
}

InclusionSetting::InclusionSetting(CXmlElement* element, bool isGroup) : element_(element) {
  const char* tag = isGroup ? kTagFilterConfig : kTagFileConfig;
  child_ = Model().FindConfigChild(element, tag);
  if (!child_) {
    child_ = Interface().HostAddElement(element, tag, Model().activeName.c_str());
    Store(kAsParent);
  }
}

InclusionSetting::~InclusionSetting() {
  if (child_ && InclusionOf(child_->Attribute(kIncBuild)) == kAsParent) {
    // The element follows its parent again.
    Interface().HostRemoveElement(element_, child_);
  }
}

InclusionState InclusionSetting::Stored() const {
  return child_ ? InclusionOf(child_->Attribute(kIncBuild)) : kAsParent;
}

void InclusionSetting::Store(InclusionState state) {
  UpdateAttributes(child_, [&](CXmlElement& copy) { copy.SetAttributeInt(kIncBuild, state); });
}
