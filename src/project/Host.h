// The process-wide interface table and the host context copy, reached through one accessor each.
// The host slots are filled by the host after GetInterface and are called without null tests.
#pragma once
#include "project/HostInterface.h"

PluginInterface& Interface();
HostContext& Context();

// Copies element, sets one attribute on the copy, hands the copy to HostUpdateElement and deletes it.
// The host is called even when the value does not change.
void CommitAttribute(CXmlElement* element, const char* name, const char* value);
