#include "project/ProjectDirectory.h"

#include <cstring>

#include "project/Host.h"

std::string ProjectFileDirectory() {
  const char* path = Context().projectPath;
  if (!path) return std::string();
  const char* back = strrchr(path, '\\');
  const char* forward = strrchr(path, '/');
  const char* end = back > forward ? back : forward;
  if (!end) return std::string();
  std::string directory(path, end);
  directory += '\\';
  return directory;
}
