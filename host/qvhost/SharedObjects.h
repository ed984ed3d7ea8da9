// Sources of a project that compile to the same object file. The plug-in names a source's object
// after its file name alone ("Output"), so app\util.c and drivers\util.c (or util.c and util.s)
// share one, and the plug-in refuses to build a configuration that includes both. qvhost warns when
// a command creates such a pair.
#pragma once
#include <utility>
#include <vector>

#include "project/XmlElement.h"

// Pairs of sources (the first source with that object, a later one) whose "Output" is the same,
// ASCII letters compared without case, in tree order. With only, just the pairs that include it.
std::vector<std::pair<const CXmlElement*, const CXmlElement*>> SharedObjects(CXmlElement* root,
                                                                            const CXmlElement* only = nullptr);
// Prints a warning on standard error for each pair of SharedObjects(root, only).
void WarnOfSharedObjects(CXmlElement* root, const CXmlElement* only = nullptr);
