// The simulated C/C++ compiler: reads the options the plug-in passes and runs the shared translation.
#include <cstring>

#include "TranslatorCommand.h"

// Options whose value is the next argument (or "=value") and that change nothing here.
static const char* const kValueOptions[] = {
    "--dlib_config", "--endian", "--cpu", "--fpu", "--cpu_mode", "--preinclude", "--dependencies",
    "--section", "--error_limit", "--system_include_dir", "--preprocess", "--diagnostics_tables",
    "--public_equ", "--object_attribute", nullptr};

// A listing option "-l" followed by its letters: C listing for c, C; assembler listing for a, A, b, B, D.
static bool ListingOption(const std::string& arg, ListingRequest& listing) {
  if (arg.size() < 3 || arg[0] != '-' || arg[1] != 'l') return false;
  for (size_t i = 2; i < arg.size(); ++i)
    if (!strchr("aAbBcCDNH", arg[i])) return false;
  char kind = arg[2];
  if (kind == 'c' || kind == 'C') {
    listing.extension = ".lst";
    listing.assembly = false;
  } else if (strchr("aAbBD", kind)) {
    listing.extension = ".s";
    listing.assembly = true;
  } else {
    return false;
  }
  return true;
}

// "--output" (the same as "-o"), the listing options, "--warnings_are_errors".
static bool CompilerOption(const std::string& arg, COptionValues& values, TranslateRequest& request) {
  ListingRequest listing;
  if (arg == "--output") {
    values.Need(arg, request.object);
  } else if (ListingOption(arg, listing)) {
    if (values.Need(arg, listing.target)) request.listings.push_back(listing);
  } else if (arg == "--warnings_are_errors") {
    request.control.warningsAreErrors = true;
  } else {
    return false;
  }
  return true;
}

int main() {
  static const TranslatorTool kTool = {"iccarm", "Simulated ARM C/C++ compiler iccarm V5.11 (stand-in)",
                                       ToolFamily::Compiler, "Ms001", kValueOptions, CompilerOption};
  return RunTranslator(kTool);
}
