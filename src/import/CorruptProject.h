// Why an .ewp was refused. The user sees the corrupt-project message box; before it, one line on the
// host's output says what the reader found and where, so that a host without a window (qvhost) can
// print it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class CXmlReader;

// Writes line as one line of the host's output (HostWriteOutput, flag 1): the import's reports.
void WriteImportLine(const std::string& line);

// Shows the corrupt-file message in the current language ("工程文件错误", "project file is corrupt").
void ShowCorruptProject();

// Writes "path: line L, column C, <tag>: what" (without the place when element is 0) as one
// output line (HostWriteOutput, flag 1), then shows the corrupt-file message. element is a record of
// reader.
void RefuseProjectAt(const std::string& path, const CXmlReader& reader, int32_t element, const std::string& what);
// The same for a document that did not load: the reader's result text, placed at the first
// "at offset N" it holds, and the encoding when the file's first bytes show one the reader does not
// read (UTF-16, UTF-32).
void RefuseUnloadedProject(const std::string& path, const CXmlReader& reader);

// "line L, column C" of a byte offset of document, both counted from 1; the column counts
// characters of the ANSI code page.
std::string TextPosition(const std::string& document, size_t offset);
// The byte offset of the first "at offset N" in a reader's result text; false when there is none.
bool ResultOffset(const std::string& resultText, size_t* offset);
// "UTF-16LE", "UTF-16BE", "UTF-32LE" or "UTF-32BE" when the first bytes of a file (byte order mark,
// or "<" with zero bytes beside it) show that encoding; "" otherwise.
std::string UnreadableEncoding(const std::string& firstBytes);
