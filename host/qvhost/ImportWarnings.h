// Warnings of `qvhost import` about what the imported project holds.
#pragma once
#include "project/XmlElement.h"

#include <string>

// Names of groups and files that hold "?", which the plug-in writes for a character of a UTF-8 .ewp
// that the code page cannot hold (a file name never holds "?" on Windows): the one warning that
// names them ("warning: 2 names in the project hold ..."), or "" when there are none.
std::string QuestionMarkNamesWarning(CXmlElement* root);
