// For hosts: recording a toolchain profile's tool directory in the host's preferences, through the
// same option store the plug-in reads.
#pragma once
#include <string>

// Loads the preferences library at libraryPath and sets field 4 (tool directories) of every record
// named profile to toolDirectory + "?", appending a record of that name (other fields empty) when
// none exists and creating the "IarArm" value when it is missing. Saves the store. False when the
// library cannot be loaded.
bool RecordProfileToolDirectory(const std::string& libraryPath, const std::string& profile,
                                const std::string& toolDirectory);
