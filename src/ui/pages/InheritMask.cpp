#include "ui/pages/InheritMask.h"

#include "project/Language.h"

const char* InheritItemText() { return Localized("*默认上一级", "*Default last level"); }

void PadInheritMask(std::string& mask, size_t length) {
  if (mask.size() < length) mask.append(length - mask.size(), '1');
}

void SetInheritFlag(std::string& mask, int index, bool inherited) {
  if (index >= 0 && static_cast<size_t>(index) < mask.size()) mask[index] = inherited ? '1' : '0';
}

bool InheritFlag(const std::string& mask, int index) {
  return index >= 0 && static_cast<size_t>(index) < mask.size() && mask[index] == '1';
}
