// The argument-text primitives every tool's command line is built from. An argument text is one
// string in which each argument is a blank followed by the value in double quotes. Values are not
// escaped: a value holding a double quote is passed through as it is. Empty values are dropped.
#pragma once
#include <string>

#include "project/XmlElement.h"

// The attribute's text; "" when the section is null or has no such attribute.
const char* SectionValue(const CXmlElement* section, const char* attribute);

// A blank, a double quote, the value and a double quote; nothing when the value is empty.
void AddQuotedArg(std::string& args, const std::string& value);

// When value is not empty: the option, then the value, each as its own quoted argument.
void AddOptionPair(std::string& args, const std::string& value, const char* option);

// AddOptionPair with the section's attribute as the value.
void AddSectionOption(std::string& args, const CXmlElement* section, const char* attribute,
                      const char* option);

// A directory argument: prefix + directory, with one trailing "\" of the directory dropped, quoted,
// and followed directly by one "\" after the closing quote. The tool receives the directory with
// its trailing separator while the closing quote is never preceded by a backslash (which would
// escape it). Nothing when the directory is empty.
void AddDirectoryArg(std::string& args, const char* prefix, const std::string& directory);

// The ";"-separated include directories, in order, each as one "-I" directory argument. A relative
// entry is resolved (macros expanded, made absolute) and dropped when nothing exists there; an
// absolute entry is used as written, without an existence test.
void AddIncludeDirs(std::string& args, const std::string& list);

// The blank-separated symbols, in order, each as "-D" + symbol. A symbol already emitted by the
// same call (exact comparison) is dropped; separate calls do not see each other's symbols.
void AddDefines(std::string& args, const std::string& list);

// The blank-separated extra options, in order, each as its own quoted argument.
void AddExtraArgs(std::string& args, const std::string& text);

// The list split at separator; each non-empty piece as AddOptionPair(piece, option), or as a lone
// quoted argument when option is empty.
void AddOptionList(std::string& args, const std::string& list, const char* separator,
                   const char* option);
