// The command lines of the linker (ilinkarm), the librarian (iarchive) and the converter
// (ielftool). Only the configuration's IAR_Linker and IAR_Output sections count here: there are no
// per-file or per-group linker settings.
#pragma once
#include <string>
#include <vector>

#include "project/XmlElement.h"

// The linker options of IAR_Linker, in command-line order (map, log, configuration file, symbol
// lists, extra options and libraries, image input, switches, entry). The list directory receives
// the map and log files.
void BuildLinkerArguments(std::string& args, const CXmlElement* linker,
                          const std::string& listDirectory);

// " \"--IDE2\"", each object quoted in order, "-o" and the target quoted: the start that the
// linker and the librarian share.
std::string LinkInputArguments(const std::vector<std::string>& objects, const std::string& target);

// The linker path, then LinkInputArguments and BuildLinkerArguments.
std::string LinkerCommandLine(const std::string& linkerPath, const std::vector<std::string>& objects,
                              const std::string& target, const CXmlElement* linker,
                              const std::string& listDirectory);

// The librarian path, then LinkInputArguments and nothing more.
std::string ArchiverCommandLine(const std::string& librarianPath,
                                const std::vector<std::string>& objects, const std::string& target);

// The converter's output formats by IAR_Output "OutType"; a missing or out-of-range value is 0.
struct ConverterFormat {
  const char* option;
  const char* extension;
};
extern const ConverterFormat kConverterFormats[3];
const ConverterFormat& ConverterFormatOf(int outType);

// The converter path, a blank, then the format option of the section's "OutType", "--verbose",
// OutputName + ".out" and OutputName + the format's extension, each quoted.
std::string ConverterCommandLine(const std::string& converterPath, const CXmlElement* outputSection);
