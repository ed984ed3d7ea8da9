// The names of the elements that are open while the reader builds its index, counted by name, so that
// an end tag that does not close the innermost element learns whether any open element matches it in
// time proportional to the end tag's length instead of the nesting depth. Internal to the reader; the
// builder switches it on at the first such end tag, so well-formed documents never pay for it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "import/XmlReader.h"  // XR_DOC_NOCASE

class XmlOpenNames {
 public:
  XmlOpenNames(const char* text, uint32_t docFlags) : text_(text), noCase_((docFlags & XR_DOC_NOCASE) != 0) {}
  void Add(int32_t nameStart, int32_t nameLength);     // an element with this tag name opened
  void Remove(int32_t nameStart, int32_t nameLength);  // it closed
  // Whether an open element's name matches wanted by the reader's tag name matching: the name equals
  // a prefix of wanted that wanted's end or one of ' ', '=', '/', '[', ']' follows.
  bool AnyMatch(const char* wanted, int32_t wantedLength) const;

 private:
  struct Slot {
    uint32_t hash = 0;
    int32_t start = 0, length = -1;  // length -1: the slot is free
    int32_t count = 0;
  };
  uint32_t Step(uint32_t h, char c) const;
  bool Same(const Slot& slot, const char* name, int32_t length) const;
  Slot* Find(uint32_t hash, const char* name, int32_t length, bool insert);
  const Slot* Lookup(uint32_t hash, const char* name, int32_t length) const;
  void Rehash();

  const char* text_;
  bool noCase_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
};
