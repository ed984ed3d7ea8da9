// EditSettings: the settings sheet for the project, a group or a file.
#include "plugin/Entries.h"
#include "ui/sheet/EditSettings.h"

int OSTREVIN_CDECL EntryEditSettings(CXmlElement* element) {
  return Guarded(0, [&] { return EditSettings(element); });
}
