// The depth check of the .ewp conversion: a group tree nested deeper than the host's project file
// holds is refused before anything is written.
#include "import/ProjConvert.h"

#include <string>

namespace {
// Whether the selected child holds a child named a or b; with named, only after its first <name>,
// where the conversion looks.
bool Holds(CXmlReader& reader, bool named, const char* a, const char* b) {
  reader.EnterChild();
  bool found = false;
  if (!named || reader.NextChild("name")) {
    while (!found && reader.NextChild()) {
      std::string child = reader.ChildName();
      found = child == a || (b && child == b);
    }
  }
  reader.LeaveElement();
  return found;
}
}  // namespace

// Walks the groups as the conversion does, with the reader's cursor as the only stack. A child of
// the innermost open group becomes an element at level groups + 3; a file's configurations and
// exclusions and a group's exclusions build one level below their owner.
bool CProjConvert::FitsProjectDepth(CXmlReader& reader) {
  const CXmlReader::Cursor at = reader.SaveCursor();
  reader.RestoreCursor(CXmlReader::Cursor{at.parent, at.current, 0});
  int groups = 0;  // groups entered below the project
  bool fits = true;
  while (fits) {
    if (!reader.NextChild()) {
      if (!groups) break;
      reader.LeaveElement();
      --groups;
      continue;
    }
    std::string child = reader.ChildName();
    const int level = groups + 3;
    if (child == "group") {
      fits = level <= kMaxProjectDepth;
      if (fits) {
        reader.EnterChild();
        if (reader.NextChild("name")) ++groups;
        else reader.LeaveElement();  // the conversion refuses a group without name
      }
    } else if (child == "file") {
      fits = level < kMaxProjectDepth ||
             (level == kMaxProjectDepth && !Holds(reader, true, "configuration", "excluded"));
    } else if (child == "configuration" && groups) {
      fits = level <= kMaxProjectDepth;
    } else if (child == "excluded" && groups) {
      fits = level <= kMaxProjectDepth || !Holds(reader, false, "configuration", nullptr);
    }
  }
  reader.RestoreCursor(at);
  return fits;
}

bool CProjConvert::CheckDepth(CXmlReader& reader, bool loaded) {
  if (!loaded || !reader.NextElement("project")) return true;
  if (FitsProjectDepth(reader)) return true;
  WriteImportLine(path_ + ": the groups are nested too deep: the project holds " + std::to_string(kMaxProjectDepth) +
                  " levels of elements, and a group at the top takes level 3, its groups and files one level more each");
  ShowCorruptProject();
  return false;
}
