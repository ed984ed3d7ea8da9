// The XML form of an element tree: every element with its tag, its attributes in order and its
// children in order; no text content. Tags, names and values are ANSI code page texts in memory and
// UTF-8 on disk. Tabs, line breaks and carriage returns in values are written as character references
// so they read back unchanged; other control characters travel as U+F700 + byte (see TextCodec.h).
#pragma once
#include <string>

#include "project/XmlElement.h"

// A document holds elements nested up to this many levels, counted from the root element (level 1).
// The writer refuses a deeper tree and the reader a deeper file, so whatever is written reads back.
const int kMaxElementLevels = 1000;

// Appends the XML text of element and its subtree to out; element stands at level, its children at
// level + 1 (the root element is level 1). Lines are indented two blanks a level up to a fixed
// width, so the text grows with the number of elements, not with their depth. False, with *error
// set, when a tag or attribute name is not an XML name or the subtree reaches past
// kMaxElementLevels; out then holds a partial text. The walk keeps no state per level on the stack.
bool WriteXmlElement(const CXmlElement* element, int level, std::string& out, std::string* error);

// Parses a whole document (an optional declaration, comments, one root element). Returns the root,
// owned by the caller, or null with *error set to "line L, column C: what is wrong". Document type
// declarations, text content and CDATA are refused: this format never holds them; so is nesting
// deeper than kMaxElementLevels.
CXmlElement* ParseXmlDocument(const std::string& utf8, std::string* error);
