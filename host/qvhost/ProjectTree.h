// The host's own reading of the project tree: finding configurations, groups and files by what the
// user types, the exclusion marks, and the "Header" children the host keeps for each source.
#pragma once
#include <string>
#include <vector>

#include "project/XmlElement.h"

CXmlElement* ConfigurationsElement(CXmlElement* root);
CXmlElement* FilesElement(CXmlElement* root);
CXmlElement* FindConfiguration(CXmlElement* root, const std::string& name);
std::vector<std::string> ConfigurationNames(CXmlElement* root);

// A group by its path of names from the top, "/" or "\" between them ("" is the Files element).
CXmlElement* FindGroup(CXmlElement* root, const std::string& path);
// The path of a file as the tree keeps it: relative to the project directory when under it,
// backslashes throughout.
std::string TreePath(const std::string& projectDirectory, const std::string& path);

// A file by its path (absolute, or relative to the current folder or to the project directory) or,
// failing that, by its name when exactly one file has it. Null with *error set otherwise.
CXmlElement* FindFile(CXmlElement* root, const std::string& projectDirectory, const std::string& path,
                      std::string* error);
// Every File element below the Files element, depth first in tree order.
std::vector<CXmlElement*> AllFiles(CXmlElement* root);
int FileTypeOf(const CXmlElement* file);  // its FileType, 7 when missing
bool IsSourceType(int type);               // 1 C, 2 assembler, 3 C++
// The full path of a file element's source.
std::string SourcePath(const std::string& projectDirectory, const CXmlElement* file);

// Excluded from configuration: its own or an enclosing group's FileConfig/FilterConfig for it has
// an incBuild that reads as 0. Sets *through to the excluding element.
bool IsExcludedIn(const CXmlElement* element, const std::string& configuration, const CXmlElement** through);
// The sources (FileType 1, 2, 3) that configuration builds, in tree order; one walk over the tree.
std::vector<CXmlElement*> BuiltSources(CXmlElement* root, const std::string& configuration);
// The FileConfig (for a File) or FilterConfig (for a Filter) child for configuration, or null.
CXmlElement* ConfigChild(const CXmlElement* element, const std::string& configuration);

// Replaces the element's Header children by headers when they differ; true when something changed.
bool ReplaceHeaders(CXmlElement* file, const std::vector<std::string>& headers);
