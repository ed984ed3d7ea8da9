#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "support/TempDir.h"
#include "cmdline/LinkerArguments.h"
#include "cmdline/OutputNames.h"
#include "settings/Sections.h"

class LinkerArguments : public ProjectFixture {
 protected:
  std::string Build(const std::string& listDirectory = "C:\\P\\Debug") {
    std::string args;
    BuildLinkerArguments(args, linker, listDirectory);
    return args;
  }
};

TEST_F(LinkerArguments, EveryOptionInStepOrder) {
  TempDir dir;
  std::string image = dir.Write("Data.bin", "");
  WriteToolkitFile("ARM\\CONFIG\\generic.icf");
  SetAttributes(linker, {{"Config", "ARM\\CONFIG\\generic.icf"}, {"Entry", "__iar_program_start"},
                         {"Semihosting", "--semihosting"}, {"Define", "X=1\r\n\r\nY=2"},
                         {"KeepSymbol", "k1\r\nk2"},
                         {"Image", ("--image_input=" + image + ",mydata,.text,4").c_str()},
                         {"DebugRelease", "--strip"}, {"EnableRemark", "--remarks"},
                         {"WarAsErr", "--warnings_are_errors"}, {"AutoLibrary", "--no_library_search"},
                         {"UseCmd", "--a  --b"}, {"ExtraLibrary", "D:\\l\\x.a;D:\\l\\y.a"},
                         {"ConfigDefine", "A=1\r\nB=2"}, {"Map", "1"},
                         {"Log", "initialization,modules,sections,veneers"}});
  std::string expected =
      R"( "--map" "C:\P\Debug\motor.map" "--log" "initialization,modules,sections,veneers")"
      R"( "--log_file" "C:\P\Debug\motor.log" "--config" "C:\EW\ARM\CONFIG\generic.icf")"
      R"( "--config_def" "A=1" "--config_def" "B=2")"
      R"( "--define_symbol" "X=1" "--define_symbol" "Y=2" "--a" "--b" "D:\l\x.a" "D:\l\y.a")"
      R"( "--keep" "k1" "--keep" "k2" "--image_input=)" + image + R"(,mydata,.text,4")"
      R"( "--remarks" "--warnings_are_errors" "--no_library_search" "--entry" "__iar_program_start")"
      R"( "--semihosting" "--strip")";
  EXPECT_EQ(Build(), expected);
}

TEST_F(LinkerArguments, MissingFilesDropTheirValues) {
  SetAttributes(linker, {{"Config", "ARM\\CONFIG\\none.icf"},
                         {"Image", "--image_input=c:\\no\\Data.bin,mydata,.text,4"}, {"Map", "0"}});
  EXPECT_EQ(Build(), R"( "--config")");
  // A configuration file that names a drive is passed as written.
  linker->SetAttribute("Config", "Z:\\no\\such.icf");
  EXPECT_EQ(Build(), R"( "--config" "Z:\no\such.icf")");
}

TEST_F(LinkerArguments, SectionDefaults) {
  SetAttributes(linker, {{"Config", ""}, {"Entry", "__iar_program_start"},
                         {"Semihosting", "--semihosting"}});
  EXPECT_EQ(Build(), R"( "--entry" "__iar_program_start" "--semihosting")");
}

TEST_F(LinkerArguments, LinkerAndArchiverCommandLines) {
  linker->SetAttribute("Map", "1");
  std::vector<std::string> objects = {"C:\\P\\Debug\\a.o", "C:\\P\\Debug\\b.o"};
  EXPECT_EQ(LinkerCommandLine("C:\\EW\\ARM\\bin\\ilinkarm.exe", objects, "C:\\P\\.\\Debug\\motor.out",
                              linker, "C:\\P\\Debug"),
            R"(C:\EW\ARM\bin\ilinkarm.exe "--IDE2" "C:\P\Debug\a.o" "C:\P\Debug\b.o" "-o")"
            R"( "C:\P\.\Debug\motor.out" "--map" "C:\P\Debug\motor.map")");
  // A library gets no map, log or any other linker option.
  EXPECT_EQ(ArchiverCommandLine("C:\\EW\\ARM\\bin\\iarchive.exe", objects, "C:\\P\\.\\Debug\\motor.a"),
            R"(C:\EW\ARM\bin\iarchive.exe "--IDE2" "C:\P\Debug\a.o" "C:\P\Debug\b.o" "-o")"
            R"( "C:\P\.\Debug\motor.a")");
}

TEST_F(LinkerArguments, ConverterFormats) {
  struct {
    const char* outType;  // null: no OutType attribute
    const char* option;
    const char* extension;
  } cases[] = {
      {"0", "--srec", ".srec"}, {"1", "--ihex", ".hex"}, {"2", "--bin", ".bin"},
      {"7", "--srec", ".srec"}, {"-1", "--srec", ".srec"}, {nullptr, "--srec", ".srec"},
  };
  for (const auto& c : cases) {
    CXmlElement section(kSecOutput);
    section.SetAttribute("OutName", "0,.\\Debug\\blinky");
    if (c.outType) section.SetAttribute("OutType", c.outType);
    std::string expected = std::string(R"(C:\EW\ARM\bin\ielftool.exe  ")") + c.option +
        R"(" "--verbose" "C:\P\.\Debug\blinky.out" "C:\P\.\Debug\blinky)" + c.extension + "\"";
    EXPECT_EQ(ConverterCommandLine("C:\\EW\\ARM\\bin\\ielftool.exe", &section), expected)
        << (c.outType ? c.outType : "missing");
  }
}
