#include "build/HeaderRecords.h"

#include <cerrno>
#include <cstdlib>

#include "project/Host.h"
#include "win32/FileTime.h"

const char* const kAttrHeaderStamp = "HeaderStamp";

// The stamp's value; false when it is missing or not a plain decimal number.
static bool ReadStamp(const CXmlElement* file, uint64_t* stamp) {
  const char* text = file->Attribute(kAttrHeaderStamp);
  if (!text || *text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long value = strtoull(text, &end, 10);
  if (errno != 0 || *end != 0) return false;
  *stamp = value;
  return true;
}

bool HeaderRecordsCover(const CXmlElement* file, uint64_t objectTime) {
  uint64_t stamp = 0;
  return ReadStamp(file, &stamp) && objectTime <= stamp;
}

uint64_t HeaderStampAfterCompile(const std::string& objectPath, bool recorded) {
  uint64_t time = 0;
  if (!recorded || !LastWriteTime(objectPath.c_str(), &time)) return 0;
  return time;
}

void CommitHeaderStamp(CXmlElement* file, uint64_t stamp) {
  uint64_t current = 0;
  if (ReadStamp(file, &current) && current == stamp) return;
  CommitAttribute(file, kAttrHeaderStamp, std::to_string(stamp).c_str());
}
