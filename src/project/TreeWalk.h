// Depth-first, in-place walks over the project tree without recursion, so a deeply nested group
// tree cannot exhaust the stack.
#pragma once
#include <vector>

#include "project/XmlElement.h"

// Calls visit(child) for every child of top in order; after a child is visited, its own children
// are walked the same way (before its next sibling) when descend(child) is true.
template <typename Visit, typename Descend>
void WalkChildren(CXmlElement* top, Visit visit, Descend descend) {
  if (!top) return;
  std::vector<CXmlElement*> pending;  // the next sibling to visit at each open level
  CXmlElement* next = top->firstChild;
  for (;;) {
    if (!next) {
      if (pending.empty()) return;
      next = pending.back();
      pending.pop_back();
      continue;
    }
    CXmlElement* current = next;
    next = current->nextSibling;
    visit(current);
    if (descend(current) && current->firstChild) {
      pending.push_back(next);
      next = current->firstChild;
    }
  }
}
