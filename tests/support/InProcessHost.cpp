#include "support/InProcessHost.h"

#include "project/Host.h"
#include "project/ProjectModel.h"

InProcessHost* InProcessHost::current = nullptr;

namespace {

void Record(const char* name, CXmlElement* element, const std::string& text, const std::string& detail) {
  HostCall c;
  c.name = name;
  c.element = element;
  c.text = text;
  c.detail = detail;
  InProcessHost::current->calls.push_back(c);
}

void OSTREVIN_CDECL Update(CXmlElement* element, CXmlElement* copy) {
  Record("HostUpdateElement", element, "", AttributeText(copy));
  element->AssignAttributes(copy);
}

CXmlElement* OSTREVIN_CDECL Add(CXmlElement* parent, const char* tag, const char* name) {
  Record("HostAddElement", parent, tag ? tag : "", name ? name : "");
  InProcessHost* h = InProcessHost::current;
  if (h->failAdd && h->failAdd(parent, tag)) return nullptr;
  CXmlElement* e = new CXmlElement(tag);
  if (name) e->SetAttribute("Name", name);
  parent->AppendChild(e);
  return e;
}

void OSTREVIN_CDECL Remove(CXmlElement* parent, CXmlElement* child) {
  const char* n = child->Attribute("Name");
  Record("HostRemoveElement", parent, child->Tag(), n ? n : "");
  parent->RemoveChild(child);
  delete child;
}

}  // namespace

InProcessHost::InProcessHost() {
  current = this;
  PluginInterface& table = Interface();
  table.HostUpdateElement = Update;
  table.HostAddElement = Add;
  table.HostRemoveElement = Remove;
  ProjectModel& model = Model();
  model.configurations.Clear();
  model.compilableFiles.Clear();
  model.projectName.clear();
  model.activeName.clear();
  model.rebuildLists = 0;
}

InProcessHost::~InProcessHost() {
  PluginInterface& table = Interface();
  table.HostUpdateElement = nullptr;
  table.HostAddElement = nullptr;
  table.HostRemoveElement = nullptr;
  if (current == this) current = nullptr;
}

std::vector<HostCall> InProcessHost::CallsNamed(const std::string& name) const {
  std::vector<HostCall> r;
  for (const HostCall& c : calls)
    if (c.name == name) r.push_back(c);
  return r;
}
