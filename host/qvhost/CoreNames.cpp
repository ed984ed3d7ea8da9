#include "CoreNames.h"

#include "win32/AnsiChars.h"

namespace {

const CoreName kCores[] = {
    {"ARM7TDMI", "arm7tdmi"},         {"ARM7TDMI-S", "arm7tdmi-s"},     {"ARM720T", "arm720t"},
    {"ARM7EJ-S", "arm926ej-s"},       {"ARM9TDMI", "arm9tdmi"},         {"ARM920T", "arm920t"},
    {"ARM922T", "arm922t"},           {"ARM940T", "arm940t"},           {"ARM9E", "arm9e"},
    {"ARM9E-S", "arm9e"},             {"ARM926EJ-S", "arm926ej-s"},     {"ARM946E-S", "arm946e-s"},
    {"ARM966E-S", "arm966e-s"},       {"ARM968E-S", "arm968e-s"},       {"ARM10E", "arm10e"},
    {"ARM1020E", "arm1020e"},         {"ARM1022E", "arm1022e"},         {"ARM1026EJ-S", "arm926ej-s"},
    {"ARM1136J", "arm1136j-s"},       {"ARM1136J-S", "arm1136j-s"},     {"ARM1136JF", "arm1136jf-s"},
    {"ARM1136JF-S", "arm1136jf-s"},   {"ARM1156T2-S", "arm1156t2-s"},   {"ARM1156T2F-S", "arm1156t2f-s"},
    {"ARM1176J", "arm1176jz-s"},      {"ARM1176J-S", "arm1176jz-s"},    {"ARM1176JF", "arm1176jzf-s"},
    {"ARM1176JF-S", "arm1176jzf-s"},  {"Cortex-M0", "cortex-m0"},       {"Cortex-M1", "cortex-m1"},
    {"Cortex-M3", "cortex-m3"},       {"Cortex-M4", "cortex-m4"},       {"Cortex-M4F", "cortex-m4"},
    {"Cortex-R4", "cortex-r4"},       {"Cortex-R4F", "cortex-r4f"},     {"Cortex-A5", "cortex-a5"},
    {"Cortex-A8", "cortex-a8"},       {"Cortex-A9", "cortex-a9"},       {"XScale", "xscale"},
};

}  // namespace

const CoreName* FindCore(const std::string& name) {
  for (const CoreName& c : kCores)
    if (EqualsNoCase(name, c.name)) return &c;
  return nullptr;
}

std::vector<std::string> CoreNames() {
  std::vector<std::string> names;
  for (const CoreName& c : kCores) names.push_back(c.name);
  return names;
}
