// ImportProject (slot +0x10): the .ewp import.
#include "import/ProjConvert.h"
#include "plugin/Entries.h"

const char* OSTREVIN_CDECL EntryImportProject(CXmlElement* root, const char* path) {
  return Guarded<const char*>(nullptr, [&] { return ImportProject(root, path); });
}
