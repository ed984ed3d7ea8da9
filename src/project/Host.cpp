#include "project/Host.h"

static PluginInterface g_interface;
static HostContext g_context;

PluginInterface& Interface() { return g_interface; }
HostContext& Context() { return g_context; }

void CommitAttribute(CXmlElement* element, const char* name, const char* value) {
  UpdateAttributes(element, [&](CXmlElement& copy) { copy.SetAttribute(name, value); });
}
