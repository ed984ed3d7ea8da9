// Builds and cleans write and delete inside the configuration's folder, whose name is the
// configuration's. A configuration whose name cannot be one plain folder name (a tree edited by hand
// can hold "..\x", "Z:\x" or quotes) would send them outside the project: it is refused.
#pragma once

#include "project/XmlElement.h"

// True when the configuration's Name is a valid configuration name (ConfigurationName.h).
// Otherwise writes kLineBadConfiguration (flag 1) and returns false.
bool AcceptConfigurationName(const CXmlElement* configuration);
