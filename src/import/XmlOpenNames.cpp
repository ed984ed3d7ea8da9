#include "import/XmlOpenNames.h"

#include "win32/AsciiFold.h"

namespace {
const uint32_t kFnvBasis = 2166136261u;
const uint32_t kFnvPrime = 16777619u;
}  // namespace

uint32_t XmlOpenNames::Step(uint32_t h, char c) const {
  unsigned char u = static_cast<unsigned char>(noCase_ ? FoldAscii(c) : c);
  return (h ^ u) * kFnvPrime;
}

bool XmlOpenNames::Same(const Slot& slot, const char* name, int32_t length) const {
  if (slot.length != length) return false;
  const char* a = text_ + slot.start;
  for (int32_t i = 0; i < length; ++i) {
    if (noCase_ ? FoldAscii(a[i]) != FoldAscii(name[i]) : a[i] != name[i]) return false;
  }
  return true;
}

const XmlOpenNames::Slot* XmlOpenNames::Lookup(uint32_t hash, const char* name, int32_t length) const {
  if (slots_.empty()) return nullptr;
  size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.length < 0) return nullptr;
    if (s.hash == hash && Same(s, name, length)) return &s;
  }
}

void XmlOpenNames::Rehash() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot());
  size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.length < 0) continue;
    size_t i = s.hash & mask;
    while (slots_[i].length >= 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

XmlOpenNames::Slot* XmlOpenNames::Find(uint32_t hash, const char* name, int32_t length, bool insert) {
  if (insert && (used_ + 1) * 2 > slots_.size()) Rehash();
  if (slots_.empty()) return nullptr;
  size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.length < 0) {
      if (!insert) return nullptr;
      s.hash = hash;
      s.start = int32_t(name - text_);
      s.length = length;
      s.count = 0;
      ++used_;
      return &s;
    }
    if (s.hash == hash && Same(s, name, length)) return &s;
  }
}

void XmlOpenNames::Add(int32_t nameStart, int32_t nameLength) {
  uint32_t h = kFnvBasis;
  for (int32_t i = 0; i < nameLength; ++i) h = Step(h, text_[nameStart + i]);
  Find(h, text_ + nameStart, nameLength, true)->count++;
}

void XmlOpenNames::Remove(int32_t nameStart, int32_t nameLength) {
  uint32_t h = kFnvBasis;
  for (int32_t i = 0; i < nameLength; ++i) h = Step(h, text_[nameStart + i]);
  Slot* s = Find(h, text_ + nameStart, nameLength, false);
  if (s && s->count > 0) s->count--;
}

bool XmlOpenNames::AnyMatch(const char* wanted, int32_t wantedLength) const {
  uint32_t h = kFnvBasis;
  for (int32_t i = 0; i <= wantedLength; ++i) {
    bool cut = i == wantedLength;
    if (!cut) {
      char c = wanted[i];
      cut = c == ' ' || c == '=' || c == '/' || c == '[' || c == ']';
    }
    if (cut) {
      const Slot* s = Lookup(h, wanted, i);
      if (s && s->count > 0) return true;
    }
    if (i < wantedLength) h = Step(h, wanted[i]);
  }
  return false;
}
