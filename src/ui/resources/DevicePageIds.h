// Template id of the device page. The page has no controls of its own: the device library's chooser
// window fills it when it opens.
#pragma once
#include "ResourceIds.h"  // IDD_DEVICE
