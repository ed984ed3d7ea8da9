#include "ElementTree.h"

void FreeTree(CXmlElement* root) {
  CXmlElement* e = root;
  while (e) {
    while (e->lastChild) e = e->lastChild;
    CXmlElement* parent = e == root ? nullptr : e->parent;
    if (parent) parent->RemoveChild(e);
    delete e;  // childless now: its destructor goes no deeper
    e = parent;
  }
}
