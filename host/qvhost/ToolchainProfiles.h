// The toolchain profiles in the host's preferences library (opt\Halvern.dll beside this program):
// section "ToolChain", value "IarArm", in the record text form of toolchain/ProfileRecords.h.
#pragma once
#include <string>
#include <vector>

#include "toolchain/ProfileRecords.h"

// Reads every profile; false with *error when the preferences library cannot be used.
bool ReadProfiles(const std::string& exeFolder, std::vector<ToolchainProfile>* profiles, std::string* error);
// Writes the profiles back and saves the store.
bool WriteProfiles(const std::string& exeFolder, const std::vector<ToolchainProfile>& profiles, std::string* error);
