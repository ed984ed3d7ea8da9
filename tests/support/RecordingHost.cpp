#include "support/RecordingHost.h"

#include <windows.h>

#ifdef OSTREVIN_HAVE_RUNNER
#include "runner/ProcessRunner.h"
#endif

RecordingHost* RecordingHost::current = nullptr;

std::string AttributeText(const CXmlElement* e) {
  std::string s;
  for (XmlAttribute* a = e->head.next; a != &e->head; a = a->next) {
    s += a->name.CStr();
    s += '=';
    s += a->value.CStr();
    s += ';';
  }
  return s;
}

static void AppendSubtree(const CXmlElement* e, int depth, std::string& out) {
  out += std::string(size_t(depth) * 2, ' ') + e->Tag() + " " + AttributeText(e) + "\n";
  for (const CXmlElement* c = e->firstChild; c; c = c->nextSibling) AppendSubtree(c, depth + 1, out);
}

std::string SubtreeText(const CXmlElement* e) {
  std::string out;
  if (e) AppendSubtree(e, 0, out);
  return out;
}

static void OSTREVIN_CDECL HostUpdateElement(CXmlElement* element, CXmlElement* copy) {
  RecordingHost* h = RecordingHost::current;
  HostCall c;
  c.name = "HostUpdateElement";
  c.element = element;
  c.detail = AttributeText(copy);
  h->calls.push_back(c);
  element->AssignAttributes(copy);
}

static CXmlElement* OSTREVIN_CDECL HostAddElement(CXmlElement* parent, const char* tag, const char* name) {
  RecordingHost* h = RecordingHost::current;
  HostCall c;
  c.name = "HostAddElement";
  c.element = parent;
  c.text = tag ? tag : "";
  c.detail = name ? name : "";
  h->calls.push_back(c);
  if (h->failAdd && h->failAdd(parent, tag)) return nullptr;
  CXmlElement* e = new CXmlElement(tag);
  if (name) e->SetAttribute("Name", name);
  parent->AppendChild(e);
  return e;
}

static void OSTREVIN_CDECL HostRemoveElement(CXmlElement* parent, CXmlElement* child) {
  RecordingHost* h = RecordingHost::current;
  HostCall c;
  c.name = "HostRemoveElement";
  c.element = parent;
  c.text = child->Tag();
  const char* n = child->Attribute("Name");
  c.detail = n ? n : "";
  h->calls.push_back(c);
  parent->RemoveChild(child);
  delete child;
}

static int OSTREVIN_CDECL HostRunTool(const char* cmd, const char* folder, char* buffer, int size, int* exitCode) {
  RecordingHost* h = RecordingHost::current;
  HostCall c;
  c.name = "HostRunTool";
  c.text = cmd ? cmd : "";
  c.detail = folder ? folder : "";
  h->calls.push_back(c);
  if (h->runTool) return h->runTool(cmd, folder, buffer, size, exitCode);
#ifdef OSTREVIN_HAVE_RUNNER
  // By default the tool runs for real, as a host runs it.
  return RunProcess(cmd, folder, buffer, size, exitCode);
#else
  if (buffer && size > 0) buffer[0] = 0;
  if (exitCode) *exitCode = 0;
  return 1;
#endif
}

static void OSTREVIN_CDECL HostWriteOutput(const char* text, int flag) {
  RecordingHost* h = RecordingHost::current;
  HostCall c;
  c.name = "HostWriteOutput";
  c.text = text ? text : "";
  c.flag = flag;
  h->calls.push_back(c);
  h->output += c.text;
  if (h->onOutput) h->onOutput(text, flag);
}

static void OSTREVIN_CDECL HostBuildStarting(void) {
  HostCall c;
  c.name = "HostBuildStarting";
  RecordingHost::current->calls.push_back(c);
}

static void OSTREVIN_CDECL HostSetDevice(const DeviceRecord* device) {
  HostCall c;
  c.name = "HostSetDevice";
  c.text = device && device->name ? device->name : "";
  RecordingHost::current->calls.push_back(c);
}

RecordingHost::RecordingHost(const std::string& stageDir) {
  current = this;
  std::string path = stageDir + "\\plugins\\Ostrevin.dll";
  HMODULE m = LoadLibraryA(path.c_str());
  module = m;
  if (!m) return;
  auto get = reinterpret_cast<GetInterfaceFunc>(reinterpret_cast<void*>(GetProcAddress(m, "GetInterface")));
  if (!get) return;
  plugin = get();
  plugin->HostUpdateElement = HostUpdateElement;
  plugin->HostAddElement = HostAddElement;
  plugin->HostRemoveElement = HostRemoveElement;
  plugin->HostRunTool = HostRunTool;
  plugin->HostWriteOutput = HostWriteOutput;
  plugin->HostBuildStarting = HostBuildStarting;
  plugin->HostSetDevice = HostSetDevice;
}

RecordingHost::~RecordingHost() {
  // The plug-in keeps pointers into the tree until it is unloaded; free it first.
  if (module) FreeLibrary(static_cast<HMODULE>(module));
  delete root;
  if (current == this) current = nullptr;
}

void RecordingHost::NewProject() {
  delete root;
  root = new CXmlElement("QuorvaneProject");
  root->AppendChild(new CXmlElement("Configurations"));
  root->AppendChild(new CXmlElement("Files"));
}

int RecordingHost::Initialize(const std::string& path, const std::string& profile) {
  projectPath = path;
  profileName = profile;
  context = HostContext{};
  context.mainWindow = mainWindow;
  context.projectPath = projectPath.c_str();
  context.profileName = profileName.c_str();
  context.simFolder = simFolder.c_str();
  return plugin->Initialize(&context);
}

CXmlElement* RecordingHost::Configurations() const { return root ? root->FirstChild("Configurations") : nullptr; }
CXmlElement* RecordingHost::Files() const { return root ? root->FirstChild("Files") : nullptr; }

CXmlElement* RecordingHost::AddConfiguration(const std::string& name) {
  CXmlElement* c = new CXmlElement("Configuration");
  c->SetAttribute("Name", name.c_str());
  Configurations()->AppendChild(c);
  plugin->ElementAdded(c);
  return c;
}

CXmlElement* RecordingHost::AddFile(CXmlElement* parent, const std::string& relativePath) {
  CXmlElement* f = new CXmlElement("File");
  f->SetAttribute("RelativePath", relativePath.c_str());
  parent->AppendChild(f);
  plugin->ElementAdded(f);
  return f;
}

CXmlElement* RecordingHost::AddGroup(CXmlElement* parent, const std::string& name) {
  CXmlElement* g = new CXmlElement("Filter");
  g->SetAttribute("Name", name.c_str());
  parent->AppendChild(g);
  plugin->ElementAdded(g);
  return g;
}

std::vector<HostCall> RecordingHost::CallsNamed(const std::string& name) const {
  std::vector<HostCall> r;
  for (const HostCall& c : calls)
    if (c.name == name) r.push_back(c);
  return r;
}
