// The simulated assembler: reads the options the plug-in passes and runs the shared translation.
#include "TranslatorCommand.h"

// Options whose value is the next argument (or "=value") and that change nothing here.
static const char* const kValueOptions[] = {"--cpu", "--fpu", "--endian", "--cpu_mode", "--preinclude",
                                            nullptr};

// "-L" + folder: the listing goes there, named after the source; "-L" alone: the current folder.
// "-l" + file: the listing file. "-w-" and "-w+" turn warnings off and on. Any other option (-r, -s+,
// -M<>, -j, -n, -t8, -E10, ...) is accepted as a switch.
static bool AssemblerOption(const std::string& arg, COptionValues& values, TranslateRequest& request) {
  if (arg.compare(0, 2, "-L") == 0) {
    ListingRequest listing;
    listing.target = arg.substr(2);
    listing.extension = ".lst";
    request.listings.push_back(listing);
  } else if (arg == "-l") {
    ListingRequest listing;
    listing.extension = ".lst";
    if (values.Need(arg, listing.target)) request.listings.push_back(listing);
  } else if (arg == "-w-") {
    request.control.warningsOff = true;
  } else if (arg == "-w+") {
    request.control.warningsOff = false;
  } else {
    return false;
  }
  return true;
}

int main() {
  static const TranslatorTool kTool = {"iasmarm", "Simulated ARM assembler iasmarm V5.11 (stand-in)",
                                       ToolFamily::Assembler, "As001", kValueOptions, AssemblerOption};
  return RunTranslator(kTool);
}
