// The settings entry point: opens the sheet for the project (its active configuration), a group
// or a file, and marks the element when the user confirmed a change.
#pragma once
#include "project/XmlElement.h"

// 1 when the user confirmed and something changed, 0 otherwise, -1 when the active configuration
// has no IAR_GENERAL section.
int EditSettings(CXmlElement* element);
