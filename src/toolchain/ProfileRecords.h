// The text form of the toolchain profiles: records one after another, each as its six fields, every
// field followed by "|", the record closed by "*". Inside fields 2 to 4 "?" stands for ";".
#pragma once
#include <array>
#include <string>
#include <vector>

constexpr size_t kProfileFieldCount = 6;
// 0 name, 1 host's, 2 linker inputs, 3 include directories, 4 tool directories, 5 host's.
typedef std::array<std::string, kProfileFieldCount> ToolchainProfile;

// Split at every "*" (an empty piece between separators counts, after the last one only if
// non-empty), each piece the same way at "|"; short records are padded with empty fields, extra
// fields ignored. Records stay in text order.
std::vector<ToolchainProfile> ParseProfiles(const std::string& text);

std::string SerializeProfiles(const std::vector<ToolchainProfile>& records);
