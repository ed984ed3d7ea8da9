// ImportProject through the real boundary: the tree an import builds, and its failures.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "project/Language.h"
#include "support/MessageBoxResponder.h"
#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "support/Text.h"

namespace {

// The corrupt-file message in the language of the build; the wrong-extension one is Chinese in both.
const char* const kCorrupt = Localized("工程文件错误", "project file is corrupt");

std::string Fixture(const char* name) { return ReadFileText(std::string(OSTREVIN_IMPORT_FIXTURES) + name); }

// The text with the first occurrence of from replaced; the test fails when from is absent.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  EXPECT_NE(text.find(from), std::string::npos) << from;
  return ReplaceFirst(text, from, to);
}

std::string ChildTags(const CXmlElement* e) {
  std::string out;
  for (const CXmlElement* c = e ? e->firstChild : nullptr; c; c = c->nextSibling) out += std::string(c->Tag()) + ",";
  return out;
}

// Another host beside the fixture's, with an empty project root, initialized on projectFile in folder.
void StartHost(RecordingHost& other, const TempDir& folder, const std::string& projectFile = "host.qvproj") {
  ASSERT_TRUE(other.loaded());
  other.root = new CXmlElement("QuorvaneProject");
  ASSERT_EQ(other.Initialize(folder / projectFile), 1);
}

struct Imported {
  const char* result;
  std::vector<MessageBoxSeen> seen;  // the message boxes, each answered with OK
};

// Imports path into target's root; answers a message box if one appears (waiting up to waitMs for it).
Imported ImportInto(RecordingHost& target, const std::string& path, DWORD waitMs) {
  MessageBoxResponder responder(kMessageBoxOk, waitMs);
  const char* result = target.plugin->ImportProject(target.root, path.c_str());
  return {result, responder.Wait()};
}

struct Outcome {
  const char* result;
  std::string message;  // "" when no box appeared
};

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.loaded());
    host.root = new CXmlElement("QuorvaneProject");  // the host's empty project root
    ASSERT_EQ(host.Initialize(dir / "host.qvproj"), 1);
  }

  // Imports path; answers a message box if one appears (waiting up to waitMs for it).
  Outcome Import(const std::string& path, DWORD waitMs = 20000) {
    Imported imported = ImportInto(host, path, waitMs);
    return {imported.result, imported.seen.empty() ? std::string() : imported.seen.front().text};
  }

  CXmlElement* Configuration(const char* name) {
    CXmlElement* all = host.root->FirstChild("Configurations");
    for (CXmlElement* c = all ? all->firstChild : nullptr; c; c = c->nextSibling)
      if (c->Attribute("Name") && std::string(c->Attribute("Name")) == name) return c;
    return nullptr;
  }
  std::string Section(const char* configuration, const char* tag) {
    CXmlElement* c = Configuration(configuration);
    return c && c->FirstChild(tag) ? AttributeText(c->FirstChild(tag)) : "<missing>";
  }

  TempDir dir;
  RecordingHost host;
};

const char* const kSevenSections = "IAR_CParam,IAR_AsmParam,IAR_GENERAL,IAR_Linker,IAR_Debug,IAR_Output,IAR_User,";

TEST_F(ImportTest, ConfigurationsGetEveryMappedValueAndCarryOverWhatTheirBlocksLeaveOut) {
  std::string path = dir.Write("project.ewp", Fixture("two-configurations.ewp"));
  dir.Write("config\\app.icf", "define symbol x = 1;\n");
  host.plugin->SetActiveConfiguration(host.root, "Debug");
  Outcome outcome = Import(path, 1000);
  ASSERT_NE(outcome.result, nullptr);
  EXPECT_STREQ(outcome.result, "Debug");
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(ChildTags(host.root), "Configurations,Files,");
  EXPECT_EQ(ChildTags(host.root->FirstChild("Configurations")), "Configuration,Configuration,");

  const std::string icf = "$PROJ_DIR$config\\app.icf";  // the macro form the linker page stores
  EXPECT_EQ(ChildTags(Configuration("Debug")), kSevenSections);
  EXPECT_EQ(AttributeText(Configuration("Debug")), "Name=Debug;OldName=Debug;");
  EXPECT_EQ(Section("Debug", "IAR_GENERAL"), "EndianMode=big;Library=$TOOLKIT_DIR$\\INC\\MyConfig.h;Fpu=VFP9-S;");
  EXPECT_EQ(Section("Debug", "IAR_CParam"),
            "List=;ListAsm=;MultitypeSupport=--enable_multibytes;Language=--eec++;"
            "RequirePrototypes=--require_prototypes;CharSignedUnsigned=--char_is_signed;"
            "LanguageConformance=--strict_ansi;Interwork=;CpuMode=arm;Optimization=-Ohz;DebugRelease=--debug;"
            "EnRemark=--remarks;StandInclude=;WarnAsErr=--warnings_are_errors;DiagSuppress=Pa050,Pe111;"
            "DiagRemark=Pe1;DiagWarn=Pe2;DiagErr=Pe3;Define=A=1 B;"
            "UserCmd=--no_wrap_diagnostics --x=\xD6\xD0;"  // &#x4E2D; in the ANSI code page 936
            "Dir=$PROJ_DIR$\\inc;$PROJ_DIR$\\..\\lib;state_3=111111111111;");
  EXPECT_EQ(Section("Debug", "IAR_AsmParam"),
            "StandInclude=;DebugInfo=;CaseSensitive=-s-;Multibyte=-n;MacroQuote=-M[];AlterRigstName=;"
            "TabSpacing=-t4;Warning=-w-;MaxError=-E50;Define=X Y=2;Dir=$PROJ_DIR$\\inc;UserCmd=-a -b;"
            "OutputList=1;state_3=11111111;");
  EXPECT_EQ(Section("Debug", "IAR_Linker"),
            "Config=" + icf + ";Entry=Reset_Handler;Semihosting=;Define=A=1\r\nB=2;KeepSymbol=k1;"
            "Image=--image_input=$PROJ_DIR$\\logo.bin,logo,.rodata,4;DebugRelease=;EnableRemark=--remarks;"
            "WarAsErr=--warnings_are_errors;AutoLibrary=--no_library_search;UseCmd=--x --y;"
            "ExtraLibrary=$PROJ_DIR$\\lib\\a.a;ConfigDefine=S=1\r\nT=2;Map=1;"
            "Log=initialization,modules,sections,veneers;");
  EXPECT_EQ(Configuration("Debug")->FirstChild("IAR_Output")->Attribute("OutName"), std::string("0,.\\Debug\\project"));

  // Release: the alternative option names; what its blocks leave out keeps Debug's values
  // (Optimization, Config, Image, AutoLibrary, UseCmd).
  EXPECT_EQ(ChildTags(Configuration("Release")), kSevenSections);
  EXPECT_EQ(Section("Release", "IAR_GENERAL"), "EndianMode=little;Library=ARM\\INC\\DLib_Config_Normal.h;Fpu=VFPv1;");
  EXPECT_EQ(Section("Release", "IAR_CParam"),
            "List=;ListAsm=;MultitypeSupport=;Language=--ec++;RequirePrototypes=;CharSignedUnsigned=;"
            "LanguageConformance=;Interwork=--interwork;CpuMode=thumb;Optimization=-Ohz;DebugRelease=;"
            "EnRemark=;StandInclude=ARM\\INC;WarnAsErr=;DiagSuppress=;DiagRemark=;DiagWarn=;DiagErr=;"
            "Define=A=1 ;UserCmd=;Dir=$PROJ_DIR$\\inc;state_3=111111111111;");
  EXPECT_EQ(Section("Release", "IAR_AsmParam"),
            "StandInclude=ARM\\INC;DebugInfo=-r;CaseSensitive=-s+;Multibyte=;MacroQuote=-M{};AlterRigstName=-j;"
            "TabSpacing=-t8;Warning=-w+;MaxError=;Define=;Dir=;UserCmd=;OutputList=0;state_3=11111111;");
  EXPECT_EQ(Section("Release", "IAR_Linker"),
            "Config=" + icf + ";Entry=__iar_program_start;Semihosting=--semihosting;Define=;KeepSymbol=;"
            "Image=--image_input=$PROJ_DIR$\\logo.bin,logo,.rodata,4;DebugRelease=--strip;EnableRemark=;"
            "WarAsErr=;AutoLibrary=--no_library_search;UseCmd=--x --y;"
            "ExtraLibrary=$PROJ_DIR$\\lib\\b.a;$PROJ_DIR$\\lib\\c.a;ConfigDefine=;Map=0;Log=;");
}

TEST_F(ImportTest, GroupsAndFilesBecomeFiltersAndFilesWithTheirSectionsAndExclusions) {
  std::string path = dir.Write("project.ewp", Fixture("two-configurations.ewp"));
  host.plugin->SetActiveConfiguration(host.root, "Debug");
  ASSERT_NE(Import(path, 1000).result, nullptr);
  // main.c's block stops at its first missing option: what it assigned before is written over the
  // values the last configuration (Release) left. board.h gets no section; boot.s a full one.
  const std::string mainSection =
      "Name=Debug;List=;ListAsm=;MultitypeSupport=--enable_multibytes;Language=;RequirePrototypes=;"
      "CharSignedUnsigned=;LanguageConformance=;Interwork=--interwork;CpuMode=thumb;Optimization=-Ohz;"
      "DebugRelease=;EnRemark=;StandInclude=ARM\\INC;WarnAsErr=;DiagSuppress=;DiagRemark=;DiagWarn=;"
      "DiagErr=;Define=A=1 ;UserCmd=;Dir=$PROJ_DIR$\\inc;state_3=000000000000;";
  const std::string bootSection =
      "Name=Release;StandInclude=;DebugInfo=;CaseSensitive=-s-;Multibyte=-n;MacroQuote=-M();AlterRigstName=;"
      "TabSpacing=-t2;Warning=-w-;MaxError=-E9;Define=BOOT;Dir=;UserCmd=;OutputList=1;state_3=00000000;";
  const std::string expected =
      "Files LocalConfigure=0;\n"
      "  Filter Name=App;LocalConfigure=0;\n"
      "    File Name=src\\main.c;RelativePath=src\\main.c;FileType=1;Output=main.o;LocalConfigure=1;\n"
      "      IAR_CParam " + mainSection + "\n"
      "    Filter Name=Startup;LocalConfigure=1;\n"
      "      FilterConfig Name=Debug;incBuild=;\n"
      "      FilterConfig Name=Release;incBuild=;\n"
      "      File Name=startup\\boot.s;RelativePath=startup\\boot.s;FileType=2;Output=boot.o;LocalConfigure=0;\n"
      "        IAR_AsmParam " + bootSection + "\n"
      "        FileConfig Name=Release;incBuild=;\n"
      "    File Name=inc\\board.h;RelativePath=inc\\board.h;FileType=4;LocalConfigure=0;\n"
      "  File Name=C:\\vendor\\vendor.a;RelativePath=C:\\vendor\\vendor.a;FileType=10;LocalConfigure=0;\n"
      "  File Name=;RelativePath=;FileType=7;LocalConfigure=0;\n"  // under $TOOLKIT_DIR$, not there
      "  File Name=..\\shared\\util.cpp;RelativePath=..\\shared\\util.cpp;FileType=3;Output=util.o;"
      "LocalConfigure=0;\n";
  EXPECT_EQ(SubtreeText(host.root->FirstChild("Files")), expected);
}

TEST_F(ImportTest, LocalConfigureMarksFollowTheActiveConfiguration) {
  std::string path = dir.Write("project.ewp", Fixture("two-configurations.ewp"));
  host.plugin->SetActiveConfiguration(host.root, "Release");
  Outcome outcome = Import(path, 1000);
  ASSERT_NE(outcome.result, nullptr);
  EXPECT_STREQ(outcome.result, "Release");
  CXmlElement* app = host.root->FirstChild("Files")->FirstChild("Filter");
  CXmlElement* startup = app->FirstChild("Filter");
  EXPECT_STREQ(app->FirstChild("File")->Attribute("LocalConfigure"), "0");  // main.c: Debug only
  EXPECT_STREQ(startup->Attribute("LocalConfigure"), "1");
  EXPECT_STREQ(startup->FirstChild("File")->Attribute("LocalConfigure"), "1");  // boot.s: Release
}

// The host makes the returned configuration active without another refresh of the marks: a host
// that selected none before gets the first configuration, with the marks set for it.
TEST_F(ImportTest, WithoutAnActiveConfigurationTheFirstIsReturnedWithItsMarks) {
  std::string path = dir.Write("project.ewp", Fixture("two-configurations.ewp"));
  Outcome outcome = Import(path, 1000);
  ASSERT_NE(outcome.result, nullptr);
  EXPECT_STREQ(outcome.result, "Debug");
  CXmlElement* app = host.root->FirstChild("Files")->FirstChild("Filter");
  EXPECT_STREQ(app->FirstChild("File")->Attribute("LocalConfigure"), "1");  // main.c's Debug section
  EXPECT_STREQ(app->FirstChild("Filter")->FirstChild("File")->Attribute("LocalConfigure"), "0");  // boot.s: Release
}

TEST_F(ImportTest, EncodingDeclarationIsOptional) {
  std::string text = Replaced(Fixture("two-configurations.ewp"), "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n", "");
  ASSERT_NE(Import(dir.Write("project.ewp", text), 1000).result, nullptr);
  EXPECT_EQ(ChildTags(host.root->FirstChild("Configurations")), "Configuration,Configuration,");
}

struct FailureCase {
  const char* label;
  const char* file;          // written to the temporary folder unless text is null
  std::string text;
  const char* refusedTag;    // the host refuses to create this tag; null: none
  const char* message;       // the message box text; "" for none
  const char* tree;          // ChildTags of the root after the import
  int configurations;        // Configuration elements left in place
};

TEST_F(ImportTest, FailuresShowTheirMessageAndKeepWhatWasCreated) {
  const std::string good = Fixture("two-configurations.ewp");
  const char* const corrupt = kCorrupt;
  const char* const wrongExtension = Localized("请选择 .ewp 文件!", "Please choose an .ewp file!");
  const FailureCase cases[] = {
      {"capital extension", "project.EWP", good, nullptr, wrongExtension, "", 0},
      {"no extension", "project", good, nullptr, wrongExtension, "", 0},
      {"missing file", "absent.ewp", std::string(), nullptr, corrupt, "Configurations,", 0},
      {"not well formed", "p.ewp", "<project><configuration></project>", nullptr, corrupt, "Configurations,", 0},
      {"no project element", "p.ewp", "<workspace/>", nullptr, corrupt, "Configurations,", 0},
      {"configuration without debug", "p.ewp", Replaced(good, "<debug>0</debug>", "<debugger>0</debugger>"),
       nullptr, corrupt, "Configurations,", 1},
      {"macro characters 4", "p.ewp",
       Replaced(good, "<name>MacroChars</name>\n          <state>3</state>", "<name>MacroChars</name><state>4</state>"),
       nullptr, corrupt, "Configurations,", 1},
      {"unknown element in a group", "p.ewp", Replaced(good, "<name>Startup</name>", "<name>Startup</name><note/>"),
       nullptr, corrupt, "Configurations,Files,", 2},
      {"group without name", "p.ewp", Replaced(good, "<name>App</name>", "<title>App</title>"), nullptr, corrupt,
       "Configurations,Files,", 2},
      {"file without name", "p.ewp", Replaced(good, "<name>C:\\vendor\\vendor.a</name>", ""), nullptr, corrupt,
       "Configurations,Files,", 2},
      {"host refuses Filter", "p.ewp", good, "Filter", corrupt, "Configurations,Files,", 2},
      {"host refuses File", "p.ewp", good, "File", corrupt, "Configurations,Files,", 2},
      {"host refuses Configurations", "p.ewp", good, "Configurations", "", "", 0},
      {"host refuses Configuration", "p.ewp", good, "Configuration", "", "Configurations,", 0},
      {"host refuses a section", "p.ewp", good, "IAR_Linker", "", "Configurations,", 1},
      {"host refuses Files", "p.ewp", good, "Files", "", "Configurations,", 2},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingHost other;
    TempDir folder;
    ASSERT_NO_FATAL_FAILURE(StartHost(other, folder));
    std::string path = c.text.empty() ? folder / c.file : folder.Write(c.file, c.text);
    std::string refused = c.refusedTag ? c.refusedTag : "";
    other.failAdd = [&](CXmlElement*, const char* tag) { return tag && refused == tag; };
    Imported imported = ImportInto(other, path, *c.message ? 20000 : 1000);
    const char* result = imported.result;
    const std::vector<MessageBoxSeen>& seen = imported.seen;
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(seen.empty() ? std::string() : seen.front().text, c.message);
    EXPECT_EQ(seen.size(), *c.message ? 1u : 0u);
    EXPECT_EQ(ChildTags(other.root), c.tree);
    CXmlElement* configurations = other.root->FirstChild("Configurations");
    int count = 0;
    for (CXmlElement* e = configurations ? configurations->firstChild : nullptr; e; e = e->nextSibling) ++count;
    EXPECT_EQ(count, c.configurations);
  }
}

// The names of the folders directly inside folder, sorted, each followed by ",".
std::string Folders(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE listing = FindFirstFileA((folder + "*").c_str(), &found);
  if (listing != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(listing, &found));
    FindClose(listing);
  }
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& n : names) out += n + ",";
  return out;
}

struct NameCase {
  const char* label;
  const char* from;  // replaced in the fixture
  const char* to;
  std::string line;  // the output line after the .ewp path
};

TEST_F(ImportTest, AConfigurationNameThatIsNoFolderNameIsRefusedBeforeAnythingIsCreated) {
  const std::string good = Fixture("two-configurations.ewp");
  const std::string rule = " cannot be a configuration name: it must be one plain folder name";
  const NameCase cases[] = {
      {"parent folder", "<name>Release</name>", "<name>..\\victim</name>",
       "line 393, column 5, <name>: \"..\\victim\"" + rule},
      {"absolute path", "<name>Release</name>", "<name>Z:\\somewhere</name>",
       "line 393, column 5, <name>: \"Z:\\somewhere\"" + rule},
      {"quote", "<name>Debug</name>", "<name>a&quot; -o x</name>", "line 6, column 5, <name>: \"a\" -o x\"" + rule},
      {"empty", "<name>Debug</name>", "<name></name>", "line 6, column 5, <name>: \"\"" + rule},
      {"trailing dot", "<name>Debug</name>", "<name>Debug.</name>", "line 6, column 5, <name>: \"Debug.\"" + rule},
      {"no name", "<name>Debug</name>", "", "line 5, column 3, <configuration>: a <configuration> without a <name>"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingHost other;
    TempDir folder;
    ASSERT_NO_FATAL_FAILURE(StartHost(other, folder, "proj\\host.qvproj"));
    std::string path = folder.Write("proj\\p.ewp", Replaced(good, c.from, c.to));
    Imported imported = ImportInto(other, path, 20000);
    EXPECT_EQ(imported.result, nullptr);
    const std::vector<MessageBoxSeen>& seen = imported.seen;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().text, kCorrupt);
    EXPECT_EQ(other.output, path + ": " + c.line);
    EXPECT_EQ(ChildTags(other.root), "Configurations,");
    EXPECT_EQ(ChildTags(other.root->FirstChild("Configurations")), "");
    EXPECT_EQ(Folders(folder.path()), "proj,");
    EXPECT_EQ(Folders(folder / "proj\\"), "");
  }
}

TEST_F(ImportTest, ANameWhoseSecondByteIsABackslashIsOneFolder) {
  // 錦 is E5 5C in code page 936: one character, one folder.
  const std::string name = "\xE5\x5C";
  std::string text = Replaced(Fixture("two-configurations.ewp"), "<name>Release</name>", "<name>錦</name>");
  ASSERT_NE(Import(dir.Write("project.ewp", text), 1000).result, nullptr);
  ASSERT_NE(Configuration(name.c_str()), nullptr);
  EXPECT_EQ(Folders(dir.path()), "Debug," + name + ",");
  EXPECT_EQ(Configuration(name.c_str())->FirstChild("IAR_Output")->Attribute("OutName"), "0,.\\" + name + "\\project");
}

TEST_F(ImportTest, AFailedImportRemovesTheFoldersItCreatedAndNothingElse) {
  // The files pass fails after both configurations and their folders were created.
  std::string text = Replaced(Fixture("two-configurations.ewp"), "<name>Startup</name>", "<name>Startup</name><note/>");
  std::string path = dir.Write("project.ewp", text);
  ASSERT_TRUE(CreateDirectoryA((dir / "Debug").c_str(), nullptr));  // was there before, empty
  Outcome outcome = Import(path);
  EXPECT_EQ(outcome.result, nullptr);
  EXPECT_EQ(outcome.message, kCorrupt);
  EXPECT_EQ(ChildTags(host.root->FirstChild("Configurations")), "Configuration,Configuration,");
  EXPECT_EQ(Folders(dir.path()), "Debug,");  // Release is gone, Debug stays

  // A created folder that holds something by the time the import fails stays too.
  RecordingHost other;
  TempDir folder;
  ASSERT_NO_FATAL_FAILURE(StartHost(other, folder));
  path = folder.Write("project.ewp", text);
  other.failAdd = [&](CXmlElement*, const char* tag) {
    if (tag && std::string(tag) == "Files") folder.Write("Release\\kept.txt", "x");
    return false;
  };
  EXPECT_EQ(ImportInto(other, path, 1000).result, nullptr);
  EXPECT_EQ(Folders(folder.path()), "Release,");
  EXPECT_EQ(ReadFileText(folder / "Release\\kept.txt"), "x");
}

struct ReaderCase {
  const char* label;
  std::string text;  // written as p.ewp; null text: no file
  const char* line;  // the output line after the path and ": "
};

TEST_F(ImportTest, ARefusedFileSaysWhatTheReaderFoundAndWhere) {
  static const char kUtf16[] = "\xFF\xFE<\0p\0r\0o\0j\0e\0c\0t\0/\0>\0";
  const std::string utf16(kUtf16, sizeof kUtf16 - 1);
  const ReaderCase cases[] = {
      {"missing file", std::string(), "No such file or directory"},
      // Declared GBK: the bytes stay as they are, and 中 counts as one column.
      {"stray end tag", "<?xml version=\"1.0\" encoding=\"GBK\"?>\n<project>\n  <name>\xD6\xD0</nam>\n</project>\n",
       "line 3, column 10: 75 bytes, No start tag for end tag 'nam' at offset 57"},
      {"bad tag character", "<project>\n<configuration>\n\t< name/>\n</configuration>\n</project>",
       "line 3, column 2: 63 bytes, Incorrect tag name character at offset 27"},
      {"UTF-16", utf16,
       "22 bytes, No root element; the file is UTF-16LE, an encoding the import does not read (save it as UTF-8)"},
      {"no project", "<workspace>\n</workspace>", "line 1, column 1, <workspace>: the top element is not <project>"},
      {"configuration without debug", "<project>\n<configuration><name>D</name></configuration></project>",
       "line 2, column 16, <name>: a <configuration> without a <debug>"},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.label);
    RecordingHost other;
    TempDir folder;
    ASSERT_NO_FATAL_FAILURE(StartHost(other, folder));
    std::string path = c.text.empty() ? folder / "p.ewp" : folder.Write("p.ewp", c.text);
    Imported imported = ImportInto(other, path, 20000);
    EXPECT_EQ(imported.result, nullptr);
    const std::vector<MessageBoxSeen>& seen = imported.seen;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.front().text, kCorrupt);
    EXPECT_EQ(other.output, path + ": " + c.line);
  }
}

// The deepest nesting in the subtree, top counting 1; walked with a stack of its own.
int TreeDepth(const CXmlElement* top) {
  int deepest = 0;
  std::vector<std::pair<const CXmlElement*, int>> pending{{top, 1}};
  while (!pending.empty()) {
    std::pair<const CXmlElement*, int> at = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, at.second);
    for (const CXmlElement* c = at.first->firstChild; c; c = c->nextSibling) pending.push_back({c, at.second + 1});
  }
  return deepest;
}

// groups nested in one another at the end of the project, the innermost holding a file with an
// exclusion: the exclusion lands at level groups + 4 of the host's tree.
std::string DeepProject(int groups) {
  std::string text;
  for (int i = 0; i < groups; ++i) text += "<group><name>g</name>";
  text += "<file><name>$PROJ_DIR$\\deep.c</name><excluded><configuration>Debug</configuration></excluded></file>";
  for (int i = 0; i < groups; ++i) text += "</group>";
  return Replaced(Fixture("two-configurations.ewp"), "</project>", text + "</project>");
}

TEST_F(ImportTest, GroupsNestedDeeperThanTheProjectHoldsAreRefusedBeforeAnythingIsWritten) {
  // The host's file holds 1000 levels, its own root element one of them: the tree may be 999 deep.
  const int kTreeLevels = 999;
  const int atLimit = kTreeLevels - 4;
  struct {
    int groups;
    bool accepted;
  } cases[] = {{atLimit, true}, {atLimit + 1, false}, {9000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.groups);
    RecordingHost other;
    TempDir folder;
    ASSERT_NO_FATAL_FAILURE(StartHost(other, folder));
    other.plugin->SetActiveConfiguration(other.root, "Debug");
    std::string path = folder.Write("deep.ewp", DeepProject(c.groups));
    other.ClearCalls();
    Imported imported = ImportInto(other, path, c.accepted ? 1000 : 20000);
    const char* result = imported.result;
    const std::vector<MessageBoxSeen>& seen = imported.seen;
    if (c.accepted) {
      EXPECT_NE(result, nullptr);
      EXPECT_TRUE(seen.empty());
      EXPECT_EQ(TreeDepth(other.root), kTreeLevels);
    } else {
      EXPECT_EQ(result, nullptr);
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen.front().text, kCorrupt);
      EXPECT_EQ(ChildTags(other.root), "");
      // Nothing is written; one output line says why, and the limit.
      ASSERT_EQ(other.calls.size(), 1u);
      EXPECT_EQ(other.calls[0].name, "HostWriteOutput");
      EXPECT_EQ(other.output.find(path + ": the groups are nested too deep: the project holds 999 levels"), 0u)
          << other.output;
    }
  }
}

TEST_F(ImportTest, NullArgumentsReturnNullWithoutMessage) {
  EXPECT_EQ(host.plugin->ImportProject(nullptr, "x.ewp"), nullptr);
  EXPECT_EQ(host.plugin->ImportProject(host.root, nullptr), nullptr);
  EXPECT_TRUE(host.calls.empty());
}

}  // namespace
