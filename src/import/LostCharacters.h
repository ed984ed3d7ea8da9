// Characters of a UTF-8 .ewp that the C runtime's character set cannot hold. The reader puts "?" for
// each (a file name "src\?.c", a group "??"); the import then says which text and where, so that no
// name changes unnoticed.
#pragma once
#include <string>

class CXmlReader;

// The most lines ReportLostCharacters writes one by one; one more line counts the rest.
const int kMaxLostCharacterLines = 50;

// One output line (HostWriteOutput, flag 1) per element whose text holds characters the reader's
// conversion replaced with "?", in document order:
//   path: line L, column C, <name> of <group>: "??": U+D55C U+AD6D cannot be held in code page 936;
//   each became "?"
// The place is the start of the element's text; the text is quoted as read when the element has no
// element children. Nothing is written when the reader lost nothing.
void ReportLostCharacters(const std::string& path, const CXmlReader& reader);

// The character set of the C runtime's locale of that name as the lines name it: "code page 936"
// for a name ending in ".936", otherwise "the locale \"C\"" and the like.
std::string CharacterSetName(const char* localeName);
