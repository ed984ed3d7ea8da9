/*
 * Checks two pages that edit the same output section: one for the output file and one for
 * listings. The free functions for splitting names, filling captions and forming folders are
 * tested first, then the logic objects that combine them. A page is opened to read its state,
 * after which each click or edit is written straight into the section copy or the tool records,
 * and the view is refreshed to match. The listing directory is the exception: it waits for a
 * separate store step.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/pages/ListLogic.h"
#include "ui/pages/OutputLogic.h"

namespace {

const char* const kExe = "创建可执行文件 %s.out";
const char* const kLib = "创建库文件 %s.a";

// Holds the section copy and linker record that the logic edits in place. It is declared before
// the logic in each test and so outlives it.
struct OutputWorld {
  explicit OutputWorld(const char* outName) : copy("IAR_Output") {
    if (outName) copy.SetAttribute("OutName", outName);
  }
  std::string Attr(const char* name) const {
    const char* v = copy.Attribute(name);
    // A missing attribute is a null pointer, which must not be turned into a std::string; the
    // marker also keeps it distinct from an empty value.
    return v ? v : "(missing)";
  }
  CXmlElement copy;
  LinkerRecord linker = DefaultLinker();
};

}  // namespace

// The text up to the first comma is a flag and is dropped if a backslash follows somewhere after
// it; the last backslash then separates directory and name. In "0,a\b,c\d" the flag "0" goes,
// leaving "a\b,c" and "d". Without a backslash the name becomes "unkown", while a trailing
// backslash gives an empty name.
TEST(OutName, SplitIntoDirectoryAndName) {
  struct {
    const char* outName;
    const char* directory;
    const char* name;
  } cases[] = {
      {"0,.\\Debug\\motor", ".\\Debug", "motor"},
      {"1,C:\\out\\bin\\app", "C:\\out\\bin", "app"},
      {"0,.\\Debug\\", ".\\Debug", ""},
      {"0,motor", "", "unkown"},               // no "\"
      {"motor", "", "unkown"},                 // neither "\" nor ","
      {"", "", "unkown"},
      {"\\x", "", "x"},                        // "\" first, nothing in front
      {".\\Debug\\motor", ".\\Debug", "motor"},  // no flag to drop
      {"0,a\\b,c\\d", "a\\b,c", "d"},          // the first "," ends the flag
      {"x\\y,z", "x", "y,z"},                  // the "," after the last "\" belongs to the name
  };
  for (const auto& c : cases) {
    OutNameParts p = SplitOutName(c.outName);
    EXPECT_EQ(p.directory, c.directory) << c.outName;
    EXPECT_EQ(p.name, c.name) << c.outName;
  }
}

TEST(OutName, RenewedOnlyWhenThePathDiffers) {
  struct {
    const char* outName;
    const char* directory;
    const char* name;
    const char* renewed;
  } cases[] = {
      {"0,.\\Debug\\motor", ".\\Debug", "motor", "0,.\\Debug\\motor"},  // the same path keeps its flag
      {"0,.\\Debug\\motor", ".\\Debug", "blinky", "1,.\\Debug\\blinky"},
      {"1,.\\Debug\\blinky", ".\\Debug", "blinky", "1,.\\Debug\\blinky"},
      {"0,.\\Debug\\motor", "C:\\out", "motor", "1,C:\\out\\motor"},
      {"motor", "", "unkown", "1,\\unkown"},  // no "," at all: always renewed
      {"", ".\\Debug", "m", "1,.\\Debug\\m"},
  };
  for (const auto& c : cases) EXPECT_EQ(RenewedOutName(c.outName, c.directory, c.name), c.renewed) << c.outName;
}

// The template is filled by text replacement and is never treated as a printf format. A second
// "%s" in it becomes "*", as the map caption shows. An ampersand in the value is doubled because
// Windows captions otherwise take it as an access key mark.
TEST(OutputCaption, FillsTheFirstPlaceholderOnly) {
  struct {
    const char* templ;
    const char* value;
    const char* shown;
  } cases[] = {
      {"创建可执行文件 %s.out", "motor", "创建可执行文件 motor.out"},
      {"&Link List:%s\\%s.map", ".\\Debug", "&Link List:.\\Debug\\*.map"},
      {"no placeholder", "x", "no placeholder"},
      {"%d %n %s %%", "v", "%d %n v %%"},        // nothing else is a format
      {"%s", "%s%n", "%s%n"},                    // nor is the value
      {"汇编列表(&A):%s", "a&b", "汇编列表(&A):a&&b"},  // "&" in the value shows as itself
      {"%", "x", "%"},
      {"", "x", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FillCaption(c.templ, c.value), c.shown) << c.templ;
}

TEST(OutputFolder, ChosenFoldersAndChooserStart) {
  struct {
    const char* chosen;
    const char* form;
  } cases[] = {
      {"C:\\P\\Debug", ".\\Debug"},   {"C:\\P\\Debug\\", ".\\Debug"}, {"C:\\P", "."},
      {"C:\\P\\", "."},               {"D:\\out\\", "D:\\out"},       {"C:\\Px", "C:\\Px"},
      {"c:\\p\\Debug", "c:\\p\\Debug"},  // the comparison is by bytes
  };
  // The second argument is the project file, whose folder is "C:\P". The match must end at a
  // folder boundary, so "C:\Px" stays absolute although it starts with the same characters.
  for (const auto& c : cases) EXPECT_EQ(ChosenFolderForm(c.chosen, "C:\\P\\demo.prj"), c.form) << c.chosen;
  // The reverse direction takes the project folder with its trailing backslash instead of the
  // project file, and accepts relative folders with or without ".\".
  EXPECT_EQ(FolderChooserStart(".\\Debug", "C:\\P\\"), "C:\\P\\Debug");
  EXPECT_EQ(FolderChooserStart("Debug", "C:\\P\\"), "C:\\P\\Debug");
  EXPECT_EQ(FolderChooserStart(".", "C:\\P\\"), "C:\\P\\");
  EXPECT_EQ(FolderChooserStart("C:\\out", "C:\\P\\"), "C:\\out");
}

TEST(OutputLogic, OpeningShowsTheNameTheRadiosAndTheModes) {
  OutputWorld w("0,.\\Debug\\motor");
  // Set before the logic is built, so that opening finds an executable with an extra file of type
  // 1, which gives the extension ".hex".
  w.copy.SetAttribute("OutExe", "1");
  w.copy.SetAttribute("OutExtra", "1");
  w.copy.SetAttribute("OutType", "1");
  OutputLogic logic(&w.copy, w.linker, kExe, kLib);
  const OutputView& v = logic.Open();
  EXPECT_EQ(v.directory, ".\\Debug");
  EXPECT_EQ(v.name, "motor");
  EXPECT_EQ(v.exeCaption, "创建可执行文件 motor.out");
  EXPECT_EQ(v.libCaption, "创建库文件 motor.a");
  EXPECT_TRUE(v.executable);
  // The default linker record carries no "--strip", and that absence is what shows as debug
  // information on.
  EXPECT_TRUE(v.debugInfo);
  EXPECT_TRUE(v.extra);
  EXPECT_EQ(v.type, 1);
  EXPECT_EQ(v.extraFile, "motor.hex");
  EXPECT_TRUE(v.extraEnabled);
  EXPECT_TRUE(v.typeEnabled);
  EXPECT_EQ(w.Attr("OutName"), "0,.\\Debug\\motor");  // opening renews nothing
}

// Only "0" means library; a missing, empty or unknown mode reads as executable and is stored back
// as "1". The extra file is ticked by "1" alone, and a type that is missing, not a number or
// outside 0 to 2 shows as 0.
TEST(OutputLogic, OpeningReadsModeExtraAndTypeDefensively) {
  struct {
    const char* outExe;
    const char* outExtra;
    const char* outType;
    bool executable;
    bool extra;
    int type;
    const char* storedExe;
  } cases[] = {
      {"0", "1", "2", false, true, 2, "0"},   {nullptr, "1", "7", true, true, 0, "1"},
      {"2", "1", "-1", true, true, 0, "1"},   {"", "0", "2", true, false, 0, "1"},
      {"1", nullptr, "2", true, false, 0, "1"}, {"1", "1", "abc", true, true, 0, "1"},
      {"1", "1", nullptr, true, true, 0, "1"}, {"1", "yes", "1", true, false, 0, "1"},
  };
  for (const auto& c : cases) {
    OutputWorld w("0,.\\Debug\\m");
    if (c.outExe) w.copy.SetAttribute("OutExe", c.outExe);
    if (c.outExtra) w.copy.SetAttribute("OutExtra", c.outExtra);
    if (c.outType) w.copy.SetAttribute("OutType", c.outType);
    // Remembers the stored type, which may be the missing marker, for the comparison after
    // opening.
    std::string type = w.Attr("OutType");
    OutputLogic logic(&w.copy, w.linker, kExe, kLib);
    const OutputView& v = logic.Open();
    std::string what = std::string(c.outExe ? c.outExe : "-") + "/" + (c.outExtra ? c.outExtra : "-") + "/" +
                       (c.outType ? c.outType : "-");
    EXPECT_EQ(v.executable, c.executable) << what;
    EXPECT_EQ(v.extra, c.extra) << what;
    EXPECT_EQ(v.type, c.type) << what;
    // The extra box depends on the mode alone, while the type list also needs the box ticked. In
    // the first case the box is ticked but disabled, because a library is built.
    EXPECT_EQ(v.extraEnabled, c.executable) << what;
    EXPECT_EQ(v.typeEnabled, c.executable && c.extra) << what;
    EXPECT_EQ(w.Attr("OutExe"), c.storedExe) << what;
    EXPECT_EQ(w.Attr("OutType"), type) << what;  // opening never writes the type
  }
}

TEST(OutputLogic, ChangesStoreIntoTheCopyAndTheLinkerRecord) {
  OutputWorld w("0,.\\Debug\\motor");
  OutputLogic logic(&w.copy, w.linker, kExe, kLib);
  logic.Open();

  logic.NameEdited("blinky");
  EXPECT_EQ(w.Attr("OutName"), "1,.\\Debug\\blinky");
  // Neither type nor extra file was set, so type 0 applies with its extension ".srec"; the extra
  // name follows the edited name even while its box is clear.
  EXPECT_EQ(logic.View().extraFile, "blinky.srec");
  EXPECT_EQ(logic.View().exeCaption, "创建可执行文件 blinky.out");
  logic.NameEdited("motor");  // typing the old name back: the user's flag stays
  EXPECT_EQ(w.Attr("OutName"), "1,.\\Debug\\motor");

  logic.DirectoryChosen("C:\\out");
  EXPECT_EQ(w.Attr("OutName"), "1,C:\\out\\motor");

  logic.DebugInfoClicked(false);
  // Debug information is kept in two places with opposite sense: turning it off adds "--strip" to
  // the linker record and sets "Debug" to "0".
  EXPECT_EQ(w.linker.DebugRelease, "--strip");
  EXPECT_EQ(w.Attr("Debug"), "0");
  logic.DebugInfoClicked(true);
  EXPECT_EQ(w.linker.DebugRelease, "");
  EXPECT_EQ(w.Attr("Debug"), "1");

  // Ticking the box stores the type list's current selection along with it, so the section never
  // has an extra file without a type.
  logic.ExtraClicked(true, 1);  // "intel-standard" selected
  EXPECT_EQ(w.Attr("OutExtra"), "1");
  EXPECT_EQ(w.Attr("OutType"), "1");
  EXPECT_EQ(logic.View().extraFile, "motor.hex");
  EXPECT_TRUE(logic.View().typeEnabled);
  logic.TypeSelected(2);
  EXPECT_EQ(w.Attr("OutType"), "2");
  EXPECT_EQ(logic.View().extraFile, "motor.bin");
  // An index outside the list is stored as 0, the same fallback that opening uses for display.
  logic.TypeSelected(9);  // no such item
  EXPECT_EQ(w.Attr("OutType"), "0");

  // Choosing a library only disables the extra controls. "OutExtra" keeps its "1", which is why
  // going back to executable enables the type list again.
  logic.ModeSelected(false);
  EXPECT_EQ(w.Attr("OutExe"), "0");
  EXPECT_FALSE(logic.View().extraEnabled);
  EXPECT_FALSE(logic.View().typeEnabled);
  logic.ModeSelected(true);
  EXPECT_EQ(w.Attr("OutExe"), "1");
  EXPECT_TRUE(logic.View().typeEnabled);  // still ticked

  // The selection 2 passed here must be ignored, since the type is written only when the box is
  // being ticked.
  logic.ExtraClicked(false, 2);
  EXPECT_EQ(w.Attr("OutExtra"), "0");
  EXPECT_EQ(w.Attr("OutType"), "0");  // clearing keeps the type
  EXPECT_FALSE(logic.View().typeEnabled);
}

TEST(OutputLogic, WithoutASectionThePageEditsAScratchCopy) {
  LinkerRecord linker = DefaultLinker();
  // With no section given the logic works on an element of its own, which Output() makes
  // reachable.
  OutputLogic logic(nullptr, linker, kExe, kLib);
  const OutputView& v = logic.Open();
  EXPECT_EQ(v.name, "unkown");
  logic.NameEdited("x");
  // No directory was ever set, so the path is just the backslash and the name, and the flag turns
  // to "1".
  EXPECT_STREQ(logic.Output().Attribute("OutName"), "1,\\x");
}

TEST(OutputLogic, HugeNamesStayWhole) {
  // A name this long would be cut by a fixed-size buffer in splitting, filling or joining.
  std::string name(100000, 'n');
  OutputWorld w(("0,.\\Debug\\" + name).c_str());
  OutputLogic logic(&w.copy, w.linker, kExe, kLib);
  EXPECT_EQ(logic.Open().name.size(), name.size());
  logic.NameEdited(name + "x");
  EXPECT_EQ(w.Attr("OutName"), "1,.\\Debug\\" + name + "x");
}

// ---- list page ----

namespace {

// The listing page spreads its state over these four objects: the directory is in the section
// copy, and the boxes are in the compiler, assembler and linker records.
struct ListWorld {
  ListWorld() : copy("IAR_Output") {}
  CXmlElement copy;
  CParamRecord c = DefaultCParam();
  AsmParamRecord a = DefaultAsmParam();
  LinkerRecord l = DefaultLinker();
};

}  // namespace

// In List, "C" or "c" tells whether mnemonics are on, and a final "N" says diagnostics are off.
// With both off it is still "-lcN", so List by itself keeps the compiler listing on, whereas
// ListAsm becomes empty.
TEST(ListLogic, TablesOfTheCompilerListing) {
  struct {
    bool first, second;
    const char* list;
    const char* listAsm;
  } cases[] = {
      {true, true, "-lC", "-lA"}, {true, false, "-lCN", "-lB"}, {false, true, "-lc", "-la"}, {false, false, "-lcN", ""}};
  for (const auto& c : cases) {
    EXPECT_STREQ(ListValue(c.first, c.second), c.list);
    EXPECT_STREQ(ListAsmValue(c.first, c.second), c.listAsm);
    // And back: a record holding the values opens with the boxes that wrote them.
    ListWorld w;
    w.c.List = c.list;
    w.c.ListAsm = c.listAsm;
    ListLogic logic(&w.copy, w.c, w.a, w.l);
    const ListView& v = logic.Open();
    EXPECT_TRUE(v.box[kListCompiler]);
    EXPECT_TRUE(v.detailsEnabled);
    EXPECT_EQ(v.box[kListMnemonics], c.first) << c.list;
    EXPECT_EQ(v.box[kListDiagnostics], c.second) << c.list;
    EXPECT_EQ(v.box[kListSource], c.first) << c.listAsm;
    EXPECT_EQ(v.box[kListCallFrame], c.second) << c.listAsm;
  }
}

// The compiler box is ticked when either List or ListAsm holds text. A text outside the tables
// keeps the box ticked but clears its two detail boxes, as "-lX" and "junk" show.
TEST(ListLogic, OpeningReadsTheRecords) {
  struct {
    const char* list;
    const char* listAsm;
    bool compiler, mnemonics, diagnostics, source;
  } cases[] = {
      {"", "", false, false, false, false},
      {"", "-lB", true, false, false, true},
      {"-lX", "", true, false, false, false},  // not in the table: both clear
      {"-lc", "junk", true, false, true, false},
  };
  for (const auto& c : cases) {
    ListWorld w;
    w.c.List = c.list;
    w.c.ListAsm = c.listAsm;
    ListLogic logic(&w.copy, w.c, w.a, w.l);
    const ListView& v = logic.Open();
    EXPECT_EQ(v.box[kListCompiler], c.compiler) << c.list << "/" << c.listAsm;
    EXPECT_EQ(v.detailsEnabled, c.compiler) << c.list << "/" << c.listAsm;
    EXPECT_EQ(v.box[kListMnemonics], c.mnemonics) << c.list;
    EXPECT_EQ(v.box[kListDiagnostics], c.diagnostics) << c.list;
    EXPECT_EQ(v.box[kListSource], c.source) << c.listAsm;
  }
  ListWorld w;
  w.a.OutputList = "1";
  w.l.Map = "1";
  w.l.Log = "modules";
  ListLogic logic(&w.copy, w.c, w.a, w.l);
  const ListView& v = logic.Open();
  EXPECT_TRUE(v.box[kListAsm] && v.box[kListMap] && v.box[kListLog]);
  // The assembler list is ticked only by "1", so "yes" clears it; the linker log is ticked by any
  // text, such as "modules" above. A second logic is opened to read the changed records.
  w.a.OutputList = "yes";
  w.l.Map = "0";
  w.l.Log = "";
  ListLogic other(&w.copy, w.c, w.a, w.l);
  const ListView& o = other.Open();
  EXPECT_FALSE(o.box[kListAsm] || o.box[kListMap] || o.box[kListLog]);
}

TEST(ListLogic, BoxesStoreIntoTheRecords) {
  ListWorld w;
  ListLogic logic(&w.copy, w.c, w.a, w.l);
  logic.Open();
  logic.BoxClicked(kListCompiler, true);
  // Ticking the compiler box with no details writes "-lcN" rather than "", because an empty List
  // together with an empty ListAsm would read as off.
  EXPECT_EQ(w.c.List, "-lcN");
  EXPECT_TRUE(logic.View().detailsEnabled);
  logic.BoxClicked(kListMnemonics, true);
  logic.BoxClicked(kListDiagnostics, true);
  EXPECT_EQ(w.c.List, "-lC");
  // Call frame without source gives "-la"; the List value from the other pair of boxes is left
  // alone.
  logic.BoxClicked(kListCallFrame, true);
  EXPECT_EQ(w.c.ListAsm, "-la");
  // Clearing the compiler box empties both attributes, so the detail choices are lost rather than
  // kept for later.
  logic.BoxClicked(kListCompiler, false);
  EXPECT_EQ(w.c.List, "");
  EXPECT_EQ(w.c.ListAsm, "");
  EXPECT_FALSE(logic.View().detailsEnabled);
  // Ticked again: the four boxes show what List and ListAsm now hold.
  logic.BoxClicked(kListCompiler, true);
  EXPECT_EQ(w.c.List, "-lcN");
  EXPECT_EQ(w.c.ListAsm, "");
  EXPECT_FALSE(logic.View().box[kListMnemonics] || logic.View().box[kListCallFrame]);

  logic.BoxClicked(kListAsm, true);
  EXPECT_EQ(w.a.OutputList, "1");
  logic.BoxClicked(kListAsm, false);
  // The assembler list is switched off with "0", while the linker log below is switched off with
  // an empty text.
  EXPECT_EQ(w.a.OutputList, "0");
  logic.BoxClicked(kListMap, true);
  EXPECT_EQ(w.l.Map, "1");
  logic.BoxClicked(kListLog, true);
  EXPECT_EQ(w.l.Log, "initialization,modules,sections,veneers");
  logic.BoxClicked(kListLog, false);
  EXPECT_EQ(w.l.Log, "");
  // Both ends of the box range are tried; the calls pass if they return without harm.
  logic.BoxClicked(kListBoxCount, true);  // no such box: nothing
  logic.BoxClicked(-1, true);
}

// A path that is not absolute is shown with ".\" in front, and storing removes one such prefix.
// That is why ".\Debug" appears as ".\.\Debug" yet is stored unchanged. An empty or missing value
// shows as ".\" and is stored as "".
TEST(ListLogic, DirectoryShownAndStoredBack) {
  struct {
    const char* outList;  // null: missing
    const char* shown;
    const char* stored;
  } cases[] = {
      {"Debug", ".\\Debug", "Debug"},     {"C:\\out", "C:\\out", "C:\\out"},
      {"", ".\\", ""},                    {nullptr, ".\\", ""},
      {".\\Debug", ".\\.\\Debug", ".\\Debug"},  {"..\\obj", ".\\..\\obj", "..\\obj"},
  };
  for (const auto& c : cases) {
    ListWorld w;
    if (c.outList) w.copy.SetAttribute("OutList", c.outList);
    ListLogic logic(&w.copy, w.c, w.a, w.l);
    // Before opening there is no directory to store, and writing one would overwrite "OutList" for
    // a page the user never visited.
    logic.Store();  // never opened: nothing
    // A missing attribute must still be missing, not created empty; that happens only on the store
    // after opening.
    EXPECT_EQ(w.copy.Attribute("OutList") == nullptr, c.outList == nullptr);
    EXPECT_EQ(logic.Open().directory, c.shown);
    logic.Store();
    EXPECT_STREQ(w.copy.Attribute("OutList"), c.stored);
  }
  ListWorld w;
  ListLogic logic(&w.copy, w.c, w.a, w.l);
  logic.Open();
  // A chosen folder is already in display form, so storing strips its ".\" and leaves "obj".
  logic.DirectoryChosen(".\\obj");
  logic.Store();
  EXPECT_STREQ(w.copy.Attribute("OutList"), "obj");
}
