// Whether the header records of a C/C++ source describe its object on disk.
//
// The records of a compile replace the source's entry of the DependencyTable at once, but they reach
// the project file only when the host saves it, possibly long after the compiler wrote the object,
// or never (a killed host, a run ended by Ctrl+C, a second run that saved over the first). An object
// whose compile left no saved records must not pass for up to date. So each C/C++ source carries the
// attribute "HeaderStamp": the last-write time of the object written by the compile whose records
// the source holds, committed through the host with those records and saved with them. An object
// not later than the stamp is covered; a later one was written by a compile whose records were lost,
// and a source without a stamp has no records known: both are compiled again.
#pragma once
#include <cstdint>
#include <string>

#include "project/XmlElement.h"

extern const char* const kAttrHeaderStamp;  // "HeaderStamp": decimal, 100-nanosecond units since 1601

// True when file has a stamp and objectTime (the object's last-write time) is not later than it.
bool HeaderRecordsCover(const CXmlElement* file, uint64_t objectTime);

// The stamp after a compile of file that wrote objectPath: the object's last-write time when the
// compile's records replaced the source's (recorded) and the object exists; otherwise 0, which covers
// no object.
uint64_t HeaderStampAfterCompile(const std::string& objectPath, bool recorded);

// Commits the stamp on file through the host, unless file holds that value already.
void CommitHeaderStamp(CXmlElement* file, uint64_t stamp);
