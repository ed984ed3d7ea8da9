// Configurations added, renamed, selected and removed through the host, as the plug-in sees them.
#include "BlinkyFixture.h"

namespace {

// The text of the Configuration element named name, up to its end tag.
std::string ConfigurationText(const std::string& project, const std::string& name) {
  // The closing quote is part of the search, so "Test" does not match a configuration called
  // "Test2". Name has to be the element's first attribute.
  size_t start = project.find("<Configuration Name=\"" + name + "\"");
  // An empty text makes later searches fail and counts come out as 0, so a missing configuration
  // shows up in the caller's checks.
  if (start == std::string::npos) return "";
  size_t end = project.find("</Configuration>", start);
  return project.substr(start, end - start);
}

}  // namespace

TEST_F(QvhostBlinky, AddedConfigurationGetsItsSevenSections) {
  EXPECT_RUN(0, Qv({"config", "add", "Test"}));
  EXPECT_EQ("* Debug\n  Release\n  Test\n", Qv({"config", "list"}).out);
  std::string test = ConfigurationText(ws.Read("blinky.qvproj"), "Test");
  // The blank after the section name keeps a longer element name from matching, and a count of 1
  // rules out a missing section as well as a doubled one.
  for (const char* section : {"IAR_CParam", "IAR_AsmParam", "IAR_GENERAL", "IAR_Linker", "IAR_Debug", "IAR_Output", "IAR_User"})
    EXPECT_EQ(1, CountLines(test, std::string("<") + section + " ")) << section << "\n" << test;
  EXPECT_RUN(2, Qv({"config", "add", "Test"}));
}

TEST_F(QvhostBlinky, RenameCarriesThroughOutputNamesAndPerFileChildren) {
  EXPECT_RUN(0, Qv({"config", "rename", "Debug", "Bringup"}));
  EXPECT_EQ("* Bringup\n  Release\n", Qv({"config", "list"}).out);
  std::string project = ws.Read("blinky.qvproj");
  EXPECT_NE(std::string::npos, ConfigurationText(project, "Bringup").find("OutList=\"Bringup\""));
  EXPECT_NE(std::string::npos, project.find("<IAR_CParam Name=\"Bringup\""));  // clock.c's override
  // The search covers the whole file and also matches the tail of OldName="Debug", so neither
  // attribute may keep the old name, in the configuration or in a per-file element.
  EXPECT_EQ(std::string::npos, project.find("Name=\"Debug\""));
  QvhostResult build = Qv({"build"});
  EXPECT_RUN(0, build);
  // No --config is given: the active configuration must have followed the rename.
  EXPECT_EQ(1, CountLines(build.out, "Target: Bringup"));
  // Renaming onto a name in use and renaming a configuration that does not exist are both refused
  // with 2.
  EXPECT_RUN(2, Qv({"config", "rename", "Bringup", "Release"}));
  EXPECT_RUN(2, Qv({"config", "rename", "Nosuch", "Other"}));
}

TEST_F(QvhostBlinky, SelectAndRemoveConfigurations) {
  EXPECT_RUN(0, Qv({"config", "select", "Release"}));
  // Selecting moves only the star; the order of the list stays.
  EXPECT_EQ("  Debug\n* Release\n", Qv({"config", "list"}).out);
  QvhostResult build = Qv({"build"});
  EXPECT_EQ(1, CountLines(build.out, "Target: Release"));

  // Release is the active configuration here, so removing it must also hand the selection to the
  // one that remains.
  EXPECT_RUN(0, Qv({"config", "remove", "Release"}));
  EXPECT_EQ("* Debug\n", Qv({"config", "list"}).out);
  std::string project = ws.Read("blinky.qvproj");
  EXPECT_EQ(std::string::npos, project.find("<Configuration Name=\"Release\""));
  // debug_uart.c's exclusion for Release went with it.
  EXPECT_EQ(std::string::npos, project.find("<FileConfig Name=\"Release\""));
  EXPECT_RUN(2, Qv({"config", "remove", "Debug"}));  // the only one left
  EXPECT_RUN(2, Qv({"config", "select", "Release"}));
}

TEST_F(QvhostBlinky, FilesAndGroupsAddedAndRemoved) {
  ws.Write("src\\extra.c", "int extra;\n");
  EXPECT_RUN(0, Qv({"group", "add", "Drivers/Extra"}));
  // Paths are given with forward slashes, while the project file stores them with backslashes, as
  // the search for src\extra.c below expects.
  EXPECT_RUN(0, Qv({"file", "add", "src/extra.c", "--group", "Drivers/Extra"}));
  EXPECT_RUN(2, Qv({"file", "add", "src/extra.c"}));
  std::string project = ws.Read("blinky.qvproj");
  EXPECT_NE(std::string::npos, project.find("RelativePath=\"src\\extra.c\" FileType=\"1\" Output=\"extra.o\""));
  EXPECT_EQ(1, CountLines(Qv({"build"}).out, "Compiling extra.c"));
  // Removing the group takes the file in it along, with no separate file remove.
  EXPECT_RUN(0, Qv({"group", "remove", "Drivers/Extra"}));
  EXPECT_EQ(std::string::npos, ws.Read("blinky.qvproj").find("extra.c"));
  // A rebuild is used because a plain build could be silent about a file that is merely up to
  // date, and a count of 0 would then prove nothing.
  EXPECT_EQ(0, CountLines(Qv({"rebuild"}).out, "extra.c"));
  EXPECT_RUN(0, Qv({"file", "remove", "src/led.c"}));
  EXPECT_EQ(0, CountLines(Qv({"rebuild"}).out, "led.c"));
}
