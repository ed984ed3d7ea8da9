// The process-wide interface table and the host context copy, reached through one accessor each.
// The host slots are filled by the host after GetInterface and are called without null tests.
#pragma once
#include <memory>
#include <type_traits>

#include "project/HostInterface.h"
#include "project/XmlElement.h"

PluginInterface& Interface();
HostContext& Context();

// Copies element (attributes only), lets edit change the copy, hands the copy to HostUpdateElement
// and deletes it. edit takes the copy (CXmlElement&); when it returns a bool, false leaves the
// element as it is and the host is not called. True when the host was called; false for a null
// element or a copy that could not be made.
template <typename Edit>
bool UpdateAttributes(CXmlElement* element, Edit edit) {
  if (!element) return false;
  std::unique_ptr<CXmlElement> copy(element->CopyAttributes());
  if (!copy) return false;
  if constexpr (std::is_same_v<decltype(edit(*copy)), bool>) {
    if (!edit(*copy)) return false;
  } else {
    edit(*copy);
  }
  Interface().HostUpdateElement(element, copy.get());
  return true;
}

// Copies element, sets one attribute on the copy, hands the copy to HostUpdateElement and deletes it.
// The host is called even when the value does not change.
void CommitAttribute(CXmlElement* element, const char* name, const char* value);
