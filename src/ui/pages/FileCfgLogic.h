// The file and group property page, apart from its window: the texts it shows and the
// per-configuration "FileConfig" / "FilterConfig" child that carries the inclusion state.
#pragma once
#include <cstdint>
#include <string>

#include "project/XmlElement.h"

// Inclusion states of the three-state box.
enum InclusionState { kNotBuilt = 0, kBuilt = 1, kAsParent = 2 };

// The file type combo's entries, index 0 to 7, and the index a "FileType" selects.
constexpr int kFileTypeEntries = 8;
const char* FileTypeEntry(int index);
// The page's tab caption: "属性" (its own, in the Chinese build), "Properties".
const char* FilePageCaption();
int FileTypeIndex(int fileType);

// "%d Bytes"; "%Y-%m-%d  %H:%M:%S" (two blanks between date and time).
std::string SizeText(uint64_t bytes);
struct LocalTime {
  int year, month, day, hour, minute, second;
};
std::string TimeText(const LocalTime& t);

// An "incBuild" text as the box's state: "0", empty or missing is not built, 2 as the parent,
// any other number built (what the build takes it for).
InclusionState InclusionOf(const char* incBuild);

// The config child of one element for the active configuration, from the page's construction
// to its destruction. A missing child is created with "incBuild" 2 (as the parent); on
// destruction a child whose "incBuild" reads 2 is removed, so that state never outlives the page.
class InclusionSetting {
 public:
  InclusionSetting(CXmlElement* element, bool isGroup);
  ~InclusionSetting();
  InclusionSetting(const InclusionSetting&) = delete;
  InclusionSetting& operator=(const InclusionSetting&) = delete;

  // The state the child holds now (read when the page opens).
  InclusionState Stored() const;
  // Writes state to the child through the host.
  void Store(InclusionState state);
  CXmlElement* child() const { return child_; }

 private:
  CXmlElement* element_;
  CXmlElement* child_ = nullptr;  // null when the host could not create one
};
