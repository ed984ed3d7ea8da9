// The project directory as the project model sees it: the folder of the project file named by the
// host context (field 2), ending in "\"; empty when the host named no file or the path has no folder.
#pragma once
#include <string>

std::string ProjectFileDirectory();
