// Ownership of the host's element trees. A tree is freed leaf by leaf, so its depth costs no stack
// (an element's own destructor frees its children through theirs, one frame a level).
#pragma once
#include <memory>

#include "project/XmlElement.h"

// Deletes root and everything below it; root must have no parent (detach it first).
void FreeTree(CXmlElement* root);

struct TreeDeleter {
  void operator()(CXmlElement* root) const { FreeTree(root); }
};
using ElementTree = std::unique_ptr<CXmlElement, TreeDeleter>;
