// The host slots of the interface table: the tree owner's answers to the plug-in.
#include <cstdio>
#include <cstring>
#include <new>

#include "BuildState.h"
#include "Console.h"
#include "ConsoleGuards.h"
#include "HostSession.h"
#include "PreRuns.h"
#include "ToolRunner.h"

namespace {

// Nothing may be thrown back into the plug-in, which has its own runtime.
template <typename R, typename F>
R Guard(R fallback, F body) {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

// Exactly the same attributes, names and values, in the same order.
bool SameAttributes(const CXmlElement* a, const CXmlElement* b) {
  const XmlAttribute* x = a->head.next;
  const XmlAttribute* y = b->head.next;
  for (; x != &a->head && y != &b->head; x = x->next, y = y->next)
    if (strcmp(x->name.CStr(), y->name.CStr()) != 0 || strcmp(x->value.CStr(), y->value.CStr()) != 0) return false;
  return x == &a->head && y == &b->head;
}

void OSTREVIN_CDECL HostUpdateElement(CXmlElement* element, CXmlElement* copy) {
  StopHereIfInterrupted();
  if (!element || !copy || SameAttributes(element, copy)) return;
  element->AssignAttributes(copy);  // plain allocation, nothing thrown
  Session().changed = true;
}

int RunOrRecord(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode);
void WriteOutput(const char* text, int flag);
std::string ProgressPrefix(const char* text, int flag);

CXmlElement* OSTREVIN_CDECL HostAddElement(CXmlElement* parent, const char* tag, const char* name) {
  StopHereIfInterrupted();
  if (!parent || !tag) return nullptr;
  CXmlElement* e = new (std::nothrow) CXmlElement(tag);
  if (!e) return nullptr;
  if (name) e->SetAttribute("Name", name);
  parent->AppendChild(e);
  Session().changed = true;
  return e;
}

void OSTREVIN_CDECL HostRemoveElement(CXmlElement* parent, CXmlElement* child) {
  StopHereIfInterrupted();
  if (!parent || !child || child->parent != parent) return;
  parent->RemoveChild(child);
  delete child;
  Session().changed = true;
}

int OSTREVIN_CDECL HostRunTool(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode) {
  StopHereIfInterrupted();
  return Guard(0, [&] { return RunOrRecord(commandLine, folder, buffer, size, exitCode); });
}

void OSTREVIN_CDECL HostWriteOutput(const char* text, int flag) {
  StopHereIfInterrupted();
  Guard(0, [&] { WriteOutput(text, flag); return 0; });
}

void OSTREVIN_CDECL HostBuildStarting(void) { Session().buildStarted = true; }

void OSTREVIN_CDECL HostSetDevice(const DeviceRecord* device) {
  Guard(0, [&] { Session().SetDevice(device); return 0; });
}

int RunOrRecord(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode) {
  HostSession& s = Session();
  if (s.recordToolsOnly) {
    RecordedTool t;
    t.commandLine = commandLine ? commandLine : "";
    t.folder = folder ? folder : "";
    t.wantsOutput = buffer && size > 0;
    t.outputAt = s.capturedOutput.size();
    s.recordedTools.push_back(t);
    if (buffer && size > 0) buffer[0] = 0;
    if (exitCode) *exitCode = 0;
    return 1;
  }
  // The build state is written before any object changes, also one handed over from a pre-run.
  if (s.buildState) s.buildState->BeforeFirstTool();
  if (s.showToolCommands && commandLine) PrintPluginOutput(commandLine, 1);
  int ran = 0;
  if (TakePreRun(commandLine, folder, buffer, size, exitCode, &ran)) return ran;
  return RunTool(commandLine, folder, buffer, size, exitCode);
}

// "[i/n] " before a compile line of a build whose compiles were counted beforehand.
std::string ProgressPrefix(const char* text, int flag) {
  HostSession& s = Session();
  if (s.progressTotal <= 0 || flag != 0 || !text) return "";
  if (strncmp(text, "Compiling ", 10) != 0 && strncmp(text, "Assembling ", 11) != 0) return "";
  int place = ++s.progressShown;
  int total = place > s.progressTotal ? place : s.progressTotal;
  return "[" + std::to_string(place) + "/" + std::to_string(total) + "] ";
}

void WriteOutput(const char* text, int flag) {
  HostSession& s = Session();
  int errors = 0, warnings = 0;
  if (text && sscanf(text, "Result: %d Error(s),%d Warning(s).", &errors, &warnings) == 2) s.lastResultErrors = errors;
  if (s.quietOutput) {
    s.capturedOutput += text ? text : "";
    if (flag == 1) s.capturedOutput += "\n";
    return;
  }
  std::string prefix = ProgressPrefix(text, flag);
  PrintPluginOutput(prefix.empty() ? text : (prefix + text).c_str(), flag);
}

}  // namespace

void InstallHostCallbacks(PluginInterface* plugin) {
  plugin->HostUpdateElement = HostUpdateElement;
  plugin->HostAddElement = HostAddElement;
  plugin->HostRemoveElement = HostRemoveElement;
  plugin->HostRunTool = HostRunTool;
  plugin->HostWriteOutput = HostWriteOutput;
  plugin->HostBuildStarting = HostBuildStarting;
  plugin->HostSetDevice = HostSetDevice;
}
