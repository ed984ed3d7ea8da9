// Sources of one build that compile to the same object file. Object names come from the source's
// file name alone, so app\util.c and drivers\util.c (or util.c and util.s) share one: each compile
// would overwrite the other's object and the link would take one of them twice. Such a build fails
// before it compiles anything.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "project/XmlElement.h"

// A source of the build and the full path of its object ("" when it could not be made: not checked).
using SourceObject = std::pair<const CXmlElement*, std::string>;

// Writes one error line (flag 1) for each source whose object an earlier source of the list has,
// naming both by their "RelativePath"; returns the number of lines. Object paths are compared as
// the file system does, ignoring the case of ASCII letters.
int ReportObjectClashes(const std::vector<SourceObject>& sources);
