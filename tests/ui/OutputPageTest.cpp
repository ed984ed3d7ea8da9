// The output and list tabs of the configuration sheet, driven through the plug-in's boundary.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <string>

#include "SheetFixture.h"
#include "project/Language.h"
#include "ui/resources/ListPageIds.h"
#include "ui/resources/OutputPageIds.h"
#include "ui/pages/ShownValue.h"

namespace {


// Whether the folder chooser is open and shows text, e.g. its selected folder as its status.
bool ChooserShows(const std::string& text) { return UiDriver::ShowsText(UiDriver::FolderChooser(), text); }

// Opens the folder chooser with the browse button and answers it: once it shows the start folder
// selected, selects folder until the chooser's own status text names it, then presses OK. Wine's
// chooser now and then keeps its selection whatever it is sent; it is then cancelled (which changes
// nothing) and opened again.
void ChooseFolderWith(UiDriver& d, HWND browse, const std::string& start, const std::string& folder) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    PostMessageA(browse, BM_CLICK, 0, 0);
    d.WaitUntil([&] { return ChooserShows(start); }, "the chooser starts at " + start);
    HWND chooser = UiDriver::FolderChooser();
    bool shown = false;
    for (int i = 0; i < 20 && !shown; ++i) {
      d.Send(chooser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
      d.Send(chooser, WM_NULL);
      shown = ChooserShows(folder);
      if (!shown) Sleep(50);
    }
    d.Click(d.NeedId(chooser, shown ? IDOK : IDCANCEL));
    d.WaitGone(chooser);
    if (shown) return;
  }
  d.Fail("the chooser did not select " + folder);
}

class OutputPageTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    output = config->FirstChild("IAR_Output");
    ASSERT_NE(output, nullptr);
    output->SetAttribute("OutName", "0,.\\Debug\\motor");
    output->SetAttribute("OutExe", "1");
    output->SetAttribute("OutExtra", "0");
    output->SetAttribute("OutType", "0");
  }
  std::string Attr(const CXmlElement* e, const char* name) const {
    return AttributeOr(e, name, "(missing)");
  }
  CXmlElement* output = nullptr;
};

TEST_F(OutputPageTest, OutNameShownAndRenewedWhenTheNameIsTyped) {
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kOutputTab);
    HWND page = d.CurrentPage(sheet);
    d.Expect(d.Text(d.NeedLabel(page, Localized("目标文件输出文件夹:", "Output File Directory: "))) == ".\\Debug",
             "directory beside its label");
    HWND name = d.NeedLabel(page, Localized("输出文件名:", "Name of output file:"));
    d.Expect(d.Text(name) == "motor", "name beside its label: " + d.Text(name));
    d.Expect(d.Text(d.NeedId(page, IDC_OUT_EXE)) == Localized("创建可执行文件(&E) motor.out", "Create &executable motor.out"),
             "executable radio");
    d.Expect(d.Text(d.NeedId(page, IDC_OUT_LIB)) == Localized("创建库文件(&L) motor.a", "Create &library motor.a"),
             "library radio");
    d.Expect(d.Check(d.NeedId(page, IDC_OUT_EXE)) == 1, "executable selected");
    d.SetEditText(name, "blinky");
    d.Expect(d.Text(d.NeedLabel(page, Localized("输出文件:", "Output file:"))) == "blinky.srec",
             "the extra output file follows");
    d.Expect(d.Text(d.NeedId(page, IDC_OUT_EXE)) == Localized("创建可执行文件(&E) blinky.out", "Create &executable blinky.out"),
             "the radio follows");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr(output, "OutName"), "1,.\\Debug\\blinky");
  // The output changed: everything is rebuilt.
  EXPECT_STREQ(config->Attribute("cModify"), "1");
  EXPECT_STREQ(config->Attribute("asModify"), "1");
}

TEST_F(OutputPageTest, TypingTheOldNameBackKeepsTheUsersFlag) {
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kOutputTab);
    HWND name = d.NeedId(d.CurrentPage(sheet), IDC_OUT_NAME);
    d.SetEditText(name, "other");
    d.SetEditText(name, "motor");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr(output, "OutName"), "1,.\\Debug\\motor");
}

TEST_F(OutputPageTest, LibraryRadioAndExtraOutput) {
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kOutputTab);
    HWND page = d.CurrentPage(sheet);
    HWND extra = d.NeedId(page, IDC_OUT_EXTRA), type = d.NeedId(page, IDC_OUT_TYPE);
    HWND file = d.NeedId(page, IDC_OUT_FILE);
    d.Expect(IsWindowEnabled(extra) && !IsWindowEnabled(type) && !IsWindowEnabled(file), "extra off at opening");
    d.SelectCombo(type, 1);  // "intel-standard", while still disabled for the user
    d.Click(extra);
    d.Expect(IsWindowEnabled(type) && IsWindowEnabled(file), "ticked: type and file enabled");
    d.Expect(d.Text(file) == "motor.hex", "extra output file: " + d.Text(file));
    d.Click(d.NeedId(page, IDC_OUT_LIB));
    d.Expect(!IsWindowEnabled(extra) && !IsWindowEnabled(type) && !IsWindowEnabled(file),
             "library: the extra output controls are disabled");
    d.Click(d.NeedId(page, IDC_OUT_DEBUG));  // clear debug information
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr(output, "OutExe"), "0");
  EXPECT_EQ(Attr(output, "OutExtra"), "1");
  EXPECT_EQ(Attr(output, "OutType"), "1");
  EXPECT_EQ(Attr(output, "Debug"), "0");
  EXPECT_EQ(Attr(config->FirstChild("IAR_Linker"), "DebugRelease"), "--strip");
  EXPECT_EQ(Attr(output, "OutName"), "0,.\\Debug\\motor");
}

// Both pages' folder choices in one test: two folder choosers open at once on one display (tests
// running side by side) disturb each other under Wine. The chosen folders lie outside the project
// (at the drive's root, where no other test's temporary folders stand beside them), so they keep
// their full paths; the project-relative forms are the logic's tables.
TEST_F(OutputPageTest, ChosenFoldersAreStoredAndTheCaptionsFollow) {
  const std::string outside = "C:\\ostrevin-out-" + std::to_string(GetCurrentProcessId());
  const std::string bin = outside + "\\bin", obj = outside + "\\obj";
  CreateDirectoryA(outside.c_str(), nullptr);
  CreateDirectoryA(bin.c_str(), nullptr);
  CreateDirectoryA(obj.c_str(), nullptr);
  // A list folder not made yet: the chooser starts at the nearest folder above it.
  output->SetAttribute("OutList", "Debug\\notyet");
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kOutputTab);
    HWND page = d.CurrentPage(sheet);
    ChooseFolderWith(d, d.NeedId(page, IDC_OUT_DIR_BROWSE), dir / "Debug", bin);
    d.WaitUntil([&] { return d.Text(d.NeedId(page, IDC_OUT_DIR)) == bin; }, "the chosen folder shows");

    d.SelectTab(sheet, kListTab);
    page = d.CurrentPage(sheet);
    ChooseFolderWith(d, d.NeedId(page, IDC_LIST_DIR_BROWSE), dir / "Debug", obj);
    d.WaitUntil([&] { return d.Text(d.NeedId(page, IDC_LIST_DIR)) == obj; }, "the chosen folder shows");
    d.Expect(d.Text(d.NeedId(page, IDC_LIST_MAP)) == (UseEnglish ? "&Link List:" + obj + "\\*.map" : "连接列表(&L):" + obj),
             "the captions follow");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  RemoveTree(outside);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr(output, "OutName"), "1," + bin + "\\motor");
  EXPECT_EQ(Attr(output, "OutList"), obj);
}

TEST_F(OutputPageTest, ListPageNeverShownStoresNothing) {
  // A section without OutList.
  CXmlElement* bare = new CXmlElement("IAR_Output");
  for (const char* name : {"OutName", "OutType", "Debug", "OutExe", "OutExtra"})
    bare->SetAttribute(name, Attr(output, name).c_str());
  config->RemoveChild(output);
  delete output;
  config->AppendChild(bare);
  output = bare;
  // Another page's change commits the IAR_Output copy; OutList stays missing.
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kOutputTab);
    d.Click(d.NeedId(d.CurrentPage(sheet), IDC_OUT_DEBUG));
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr(output, "Debug"), "0");
  EXPECT_EQ(output->Attribute("OutList"), nullptr);

  // Without any change no call at all; once the tab was shown its directory is stored.
  std::string before = SubtreeText(host.root);
  result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(host.calls.empty()) << ::testing::PrintToString(CallNames());
  EXPECT_EQ(SubtreeText(host.root), before);

  result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kListTab);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(output->Attribute("OutList"), "");
}

TEST_F(OutputPageTest, ListPageShowsTheDirectoryAndStoresTheListings) {
  output->SetAttribute("OutList", "Debug");
  CXmlElement* cparam = config->FirstChild("IAR_CParam");
  cparam->SetAttribute("List", "");
  cparam->SetAttribute("ListAsm", "");
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kListTab);
    HWND page = d.CurrentPage(sheet);
    d.Expect(d.Text(d.NeedLabel(page, Localized("列表文件输出文件夹:", "Output Directory:"))) == ".\\Debug",
             "directory beside its label");
    d.Expect(d.Text(d.NeedId(page, IDC_LIST_ASM)) == Localized("汇编列表(&S):.\\Debug", "A&SM List:.\\Debug"),
             "assembler caption");
    d.Expect(d.Text(d.NeedId(page, IDC_LIST_COMPILER)) ==
                 Localized("C\\C&pp 编译列表:.\\Debug", "C\\C&pp List:.\\Debug\\*.list"),
             "compiler caption: " + d.Text(d.NeedId(page, IDC_LIST_COMPILER)));
    d.Expect(d.Text(d.NeedId(page, IDC_LIST_MAP)) == Localized("连接列表(&L):.\\Debug", "&Link List:.\\Debug\\*.map"),
             "link caption");
    HWND compiler = d.NeedId(page, IDC_LIST_COMPILER), mnemonics = d.NeedId(page, IDC_LIST_MNEMONICS);
    d.Expect(d.Check(compiler) == 0 && !IsWindowEnabled(mnemonics), "no compiler listing");
    d.Click(compiler);
    d.Expect(IsWindowEnabled(mnemonics), "the four boxes follow");
    d.Click(mnemonics);
    d.Click(d.NeedId(page, IDC_LIST_DIAGNOSTICS));
    d.Click(d.NeedId(page, IDC_LIST_SOURCE));
    d.Click(d.NeedId(page, IDC_LIST_MAP));
    d.Click(d.NeedId(page, IDC_LIST_LOG));
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr(cparam, "List"), "-lC");
  EXPECT_EQ(Attr(cparam, "ListAsm"), "-lB");
  EXPECT_EQ(Attr(config->FirstChild("IAR_Linker"), "Map"), "1");
  EXPECT_EQ(Attr(config->FirstChild("IAR_Linker"), "Log"), "initialization,modules,sections,veneers");
  EXPECT_EQ(Attr(output, "OutList"), "Debug");
  EXPECT_STREQ(config->Attribute("cModify"), "1");
}

TEST_F(OutputPageTest, BadAttributesOpenAndCancelWritesNothing) {
  const std::string huge(200000, 'x');
  const char* outNames[] = {"motor", "0,motor", "", "\\", ",", "%s%n%s"};
  for (const char* outName : outNames) {
    SCOPED_TRACE(outName);
    output->SetAttribute("OutName", outName);
    output->SetAttribute("OutType", "99999999999999");
    output->SetAttribute("OutExtra", "1");
    output->SetAttribute("OutList", (huge + "%s&").c_str());
    config->FirstChild("IAR_CParam")->SetAttribute("List", huge.c_str());
    std::string before = SubtreeText(host.root);
    int result = Edit(host.root, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(kConfigurationTitle);
      d.SelectTab(sheet, kOutputTab);
      HWND page = d.CurrentPage(sheet);
      d.Expect(d.Text(d.NeedId(page, IDC_OUT_FILE)) == d.Text(d.NeedId(page, IDC_OUT_NAME)) + ".srec",
               "an out-of-range type shows as motorola");
      d.SelectTab(sheet, kListTab);
      page = d.CurrentPage(sheet);
      // A long directory shows its start and says that it is cut; the section keeps it whole.
      d.Expect(d.Text(d.NeedId(page, IDC_LIST_DIR)) == ShownText(".\\" + huge + "%s&"),
               "the directory's start shows: " + std::to_string(d.Text(d.NeedId(page, IDC_LIST_DIR)).size()));
      d.PressButton(sheet, kSheetCancel);
      d.WaitGone(sheet);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(SubtreeText(host.root), before);
  }
  output->SetAttribute("OutName", "motor");
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kOutputTab);
    HWND page = d.CurrentPage(sheet);
    d.Expect(d.Text(d.NeedId(page, IDC_OUT_NAME)) == "unkown", "a name without \"\\\"");
    d.SetEditText(d.NeedId(page, IDC_OUT_NAME), "m");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr(output, "OutName"), "1,\\m");
}

}  // namespace
