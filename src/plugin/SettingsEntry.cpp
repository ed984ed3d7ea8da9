// EditSettings: this library has no settings sheet yet, so an edit request changes nothing and
// reports that (0). Hosts edit settings through the tree in the meantime.
#include "plugin/Entries.h"

int OSTREVIN_CDECL EntryEditSettings(CXmlElement*) { return 0; }
