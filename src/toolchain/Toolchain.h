// Where the IAR ARM tools live: the toolchain profiles in the host's preferences ("ToolChain" /
// "IarArm"), the search of their tool directories, the install location in the registry, and the
// process-wide result.
#pragma once
#include <string>

// One per process; starts empty and is cleared only by DetectToolchain.
struct ToolchainLocation {
  bool found = false;          // a complete tool directory has been found
  std::string toolDirectory;   // directory of iccarm.exe, absolute, ending in "\" (root + "ARM\bin\")
  std::string toolkitRoot;     // toolDirectory minus its last 8 characters, ending in "\"
  std::string compilerPath;    // ...\iccarm.exe
  std::string assemblerPath;   // ...\iasmarm.exe
  std::string linkerPath;      // ...\ilinkarm.exe
  std::string librarianPath;   // ...\iarchive.exe
};

const ToolchainLocation& Toolchain();

// Kinds of profile fields. Get reads kinds 0 to 2; Set writes kinds 0 to 4.
enum ProfileFieldKind {
  kProfileIncludeDirs = 0,  // field 3: include directories for compiler and assembler
  kProfileLinkerInputs = 1, // field 2: library files given to the linker
  kProfileToolDirs = 2,     // field 4: tool directories searched for the executables
  kProfileField1 = 3,       // field 1: carried for the host
  kProfileField5 = 4,       // field 5: carried for the host
};

// The field of the first record named profile (exact byte comparison), else of the first record,
// with every "?" turned into ";". "" when there is no store, no value, no record or kind > 2.
std::string GetProfileField(const std::string& profile, int kind);

// Sets the field for kind to text (no "?" translation) on every record named profile ("" means
// "default"); an empty list first gets one such record. The list is written back and saved even
// when no record matched. False when there is no store or no "IarArm" value, or for a kind outside
// 0 to 4 on a matching record (nothing written).
bool SetProfileField(const std::string& profile, const std::string& text, int kind);

// True at once when found is set. Otherwise: true, filling the location, when dir\iccarm.exe,
// dir\iasmarm.exe, dir\ilinkarm.exe and dir\iarchive.exe all exist (made absolute against the
// current directory); false and nothing changed when any is missing.
bool CheckToolDirectory(const std::string& dir);

// InstallPath of HKLM "SOFTWARE\IAR Systems\Embedded Workbench\5.0\Locations\Location1" (or of
// Location2 when the first does not contain "IAR Systems" and Location2 can be read), then "\".
std::string ReadInstallPath();

// Clears found, tries the profile's tool directories in order, then the registry's install path +
// "ARM\bin"; a registry hit is recorded as the profile's only tool directory.
void DetectToolchain(const std::string& profile);

// The found flag, after DetectToolchain("") when nothing was found yet.
bool EnsureToolchain();

// The toolchain-missing message (Chinese only) that compile and build show before returning 0.
extern const char* const kToolchainMissingText;
// Shows kToolchainMissingText with ShowMessage.
void ShowToolchainMissing();
