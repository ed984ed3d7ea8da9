// The toolchain profiles in the host's preferences library (opt\Halvern.dll beside this program):
// section "ToolChain", value "IarArm", records of six fields each followed by "|", every record
// closed by "*", with "?" standing for ";" inside the list fields.
#pragma once
#include <string>
#include <vector>

struct ToolchainProfile {
  std::string fields[6];  // 0 name, 2 linker inputs, 3 include directories, 4 tool directories
};

// Reads every profile; false with *error when the preferences library cannot be used.
bool ReadProfiles(const std::string& exeFolder, std::vector<ToolchainProfile>* profiles, std::string* error);
// Writes the profiles back and saves the store.
bool WriteProfiles(const std::string& exeFolder, const std::vector<ToolchainProfile>& profiles, std::string* error);

std::vector<ToolchainProfile> ParseProfiles(const std::string& text);
std::string FormatProfiles(const std::vector<ToolchainProfile>& profiles);
