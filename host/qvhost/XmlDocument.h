// The XML form of an element tree: every element with its tag, its attributes in order and its
// children in order; no text content. Tags, names and values are ANSI code page texts in memory and
// UTF-8 on disk. Tabs, line breaks and carriage returns in values are written as character references
// so they read back unchanged; other control characters travel as U+F700 + byte (see TextCodec.h).
#pragma once
#include <string>

#include "project/XmlElement.h"

// Appends the XML text of element and its subtree to out, indented by depth levels. False, with
// *error set, when a tag or attribute name is not an XML name (nothing sensible can be written).
bool WriteXmlElement(const CXmlElement* element, int depth, std::string& out, std::string* error);

// Parses a whole document (an optional declaration, comments, one root element). Returns the root,
// owned by the caller, or null with *error set to "line L, column C: what is wrong". Document type
// declarations, text content and CDATA are refused: this format never holds them; so is nesting
// deeper than 1000 levels, which no project has and every recursive walk would suffer from.
CXmlElement* ParseXmlDocument(const std::string& utf8, std::string* error);
