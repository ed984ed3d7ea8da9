#include "project/Host.h"

static PluginInterface g_interface;
static HostContext g_context;

PluginInterface& Interface() { return g_interface; }
HostContext& Context() { return g_context; }

void CommitAttribute(CXmlElement* element, const char* name, const char* value) {
  if (!element) return;
  CXmlElement* copy = element->CopyAttributes();
  if (!copy) return;
  copy->SetAttribute(name, value);
  Interface().HostUpdateElement(element, copy);
  delete copy;
}
