// What every benchmark through the real boundary needs: a clock, the stage's folder, the element
// callbacks of a minimal host whose project tree is a plain CXmlElement tree, and the staged plug-in
// loaded with those callbacks installed.
#pragma once
#include <windows.h>

#include <string>

#include "project/HostInterface.h"

// Seconds from an arbitrary start, at the performance counter's resolution.
double Now();

// <build>\stage, found beside the program's folder (<build>\bench).
std::string StageDir();

// The host's element callbacks: copy the attributes, add a child (with "Name" when name is given)
// at the end, remove and delete a child.
void OSTREVIN_CDECL BenchUpdateElement(CXmlElement* element, CXmlElement* copy);
CXmlElement* OSTREVIN_CDECL BenchAddElement(CXmlElement* parent, const char* tag, const char* name);
void OSTREVIN_CDECL BenchRemoveElement(CXmlElement* parent, CXmlElement* child);

// Loads <stage>\plugins\Ostrevin.dll, fetches its interface and installs the three element callbacks
// above (a benchmark installs the others it needs). Null, with a message on stderr, when the library
// cannot be loaded or offers no GetInterface; otherwise *module is the library, to be freed once the
// plug-in no longer holds pointers into the trees.
PluginInterface* LoadBenchPlugin(const std::string& stage, HMODULE* module);
