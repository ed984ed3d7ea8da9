#include "cmdline/LinkerArguments.h"

#include "cmdline/Arguments.h"
#include "cmdline/ImageInput.h"
#include "cmdline/OutputNames.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"

static const char kLineBreak[] = "\r\n";

void BuildLinkerArguments(std::string& args, const CXmlElement* linker,
                          const std::string& listDirectory) {
  const std::string& project = Model().projectName;
  // 1-2: map and log files in the list directory.
  if (std::string(SectionValue(linker, "Map")) == "1") {
    AddQuotedArg(args, "--map");
    AddQuotedArg(args, listDirectory + "\\" + project + ".map");
  }
  std::string log = SectionValue(linker, "Log");
  if (!log.empty()) {
    AddQuotedArg(args, "--log");
    AddQuotedArg(args, log);
    AddQuotedArg(args, "--log_file");
    AddQuotedArg(args, listDirectory + "\\" + project + ".log");
  }
  // 3: the configuration file, resolved unless it names a drive; "--config" stands alone when
  // nothing is there.
  std::string config = SectionValue(linker, "Config");
  if (!config.empty()) {
    AddQuotedArg(args, "--config");
    if (config.find(':') == std::string::npos) config = ResolveExistingPath(config);
    AddQuotedArg(args, config);
  }
  // 4-9: the lists.
  AddOptionList(args, SectionValue(linker, "ConfigDefine"), kLineBreak, "--config_def");
  AddOptionList(args, SectionValue(linker, "Define"), kLineBreak, "--define_symbol");
  AddOptionList(args, SectionValue(linker, "UseCmd"), " ", "");
  const char* profile = Context().profileName;
  AddOptionList(args, GetProfileField(profile ? profile : "", kProfileLinkerInputs), ";", "");
  AddOptionList(args, SectionValue(linker, "ExtraLibrary"), ";", "");
  AddOptionList(args, SectionValue(linker, "KeepSymbol"), kLineBreak, "--keep");
  // 10: the raw binary image, dropped when its file does not exist.
  ImageInput image = ParseImageInput(SectionValue(linker, "Image"));
  if (!image.file.empty()) image.file = ResolveExistingPath(image.file);
  if (!image.file.empty()) AddQuotedArg(args, FormatImageInput(image));
  // 11-16: switches and the entry symbol.
  AddQuotedArg(args, SectionValue(linker, "EnableRemark"));
  AddQuotedArg(args, SectionValue(linker, "WarAsErr"));
  AddQuotedArg(args, SectionValue(linker, "AutoLibrary"));
  AddSectionOption(args, linker, "Entry", "--entry");
  AddQuotedArg(args, SectionValue(linker, "Semihosting"));
  AddQuotedArg(args, SectionValue(linker, "DebugRelease"));
}

std::string LinkInputArguments(const std::vector<std::string>& objects, const std::string& target) {
  std::string args = " \"--IDE2\"";
  for (const std::string& object : objects) AddQuotedArg(args, object);
  AddQuotedArg(args, "-o");
  AddQuotedArg(args, target);
  return args;
}

std::string LinkerCommandLine(const std::string& linkerPath, const std::vector<std::string>& objects,
                              const std::string& target, const CXmlElement* linker,
                              const std::string& listDirectory) {
  std::string line = linkerPath + LinkInputArguments(objects, target);
  BuildLinkerArguments(line, linker, listDirectory);
  return line;
}

std::string ArchiverCommandLine(const std::string& librarianPath,
                                const std::vector<std::string>& objects, const std::string& target) {
  return librarianPath + LinkInputArguments(objects, target);
}

const ConverterFormat kConverterFormats[3] = {
    {"--srec", ".srec"},
    {"--ihex", ".hex"},
    {"--bin", ".bin"},
};

const ConverterFormat& ConverterFormatOf(int outType) {
  return kConverterFormats[outType >= 0 && outType < 3 ? outType : 0];
}

std::string ConverterCommandLine(const std::string& converterPath, const CXmlElement* outputSection) {
  int outType = 0;
  if (outputSection) outputSection->AttributeInt("OutType", &outType);
  const ConverterFormat& format = ConverterFormatOf(outType);
  const std::string outputName = OutputName(outputSection);
  std::string line = converterPath + " ";
  AddQuotedArg(line, format.option);
  AddQuotedArg(line, "--verbose");
  AddQuotedArg(line, outputName + ".out");
  AddQuotedArg(line, outputName + format.extension);
  return line;
}
