// The general page in the real sheet: it shows the configuration's IAR_GENERAL section and the
// device's core, composes its preview, and a library choice reaches the section on OK.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "DeviceSheetFixture.h"
#include "project/Language.h"

namespace {

// The header as the section stores it, relative to the toolkit root. The path field shows this
// same text, while the preview puts the root in front of it.
const char* const kFullHeader = "ARM\\INC\\DLib_Config_Full.h";
const char* const kFullDescription =
    "Use the full configuration of the C/C++ runtime library. Full locale interface, C locale, file "
    "descriptor support, multibytes in printf and scanf, and hex floats in strtod.";

// The size check has to come first: for a text shorter than end the subtraction would wrap around
// and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The value of the last quoted argument of an argument text.
std::string LastArgument(const std::string& args) {
  // Works backwards from the closing quote. In "a" "bc" the closing quote is at 7 and the opening
  // one at 4, so substr(5, 2) gives bc. A lone quote at position 0 is turned away before close - 1
  // can wrap and restart the search at the end of the text.
  size_t close = args.rfind('"');
  if (close == std::string::npos || close == 0) return std::string();
  size_t open = args.rfind('"', close - 1);
  return open == std::string::npos ? std::string() : args.substr(open + 1, close - open - 1);
}

// Tests write the section through SetGeneral before they open the sheet, because the page takes
// its values from there on opening. After Edit returns, General() reads what OK stored. The device
// from the base fixture supplies the core ARM7TDMI-S.
class GeneralSheetTest : public DeviceSheetTest {
 protected:
  CXmlElement* General() { return config->FirstChild("IAR_GENERAL"); }
  // ASSERT_NE needs a function that returns void, and its failure leaves this helper before the
  // null section is used.
  void SetGeneral(const char* name, const char* value) {
    ASSERT_NE(General(), nullptr);
    General()->SetAttribute(name, value);
  }
};

TEST_F(GeneralSheetTest, FullLibraryOpensWithItsDescriptionAndPreview) {
  SetGeneral("EndianMode", "little");
  SetGeneral("Fpu", "VFPv2");
  SetGeneral("Library", kFullHeader);
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND page = d.CurrentPage(sheet);
    d.Expect(page == GeneralPage(d, sheet), "the sheet opens on the general page");
    d.Expect(d.Text(d.NeedId(page, IDC_GEN_CORE)) == "ARM7TDMI-S", "core of the host's device");
    d.Expect(d.Check(d.NeedId(page, IDC_GEN_LITTLE)) == 1 && d.Check(d.NeedId(page, IDC_GEN_BIG)) == 0, "little");
    // The tests here pin three entries of this list by index: 1 is VFPv1, 2 is VFPv2 and 3 is
    // VFP9-S.
    d.Expect(d.Send(d.NeedId(page, IDC_GEN_FPU), CB_GETCURSEL) == 2, "VFPv2");
    // The label is looked up in the language in use, so the check also holds the order of the
    // controls: the combo box has to come right after its label.
    HWND library = d.NeedLabel(page, Localized("库选择：", "Library:"));
    d.Expect(library == d.NeedId(page, IDC_GEN_LIBRARY), "the library combo box follows its label");
    d.Expect(d.Send(library, CB_GETCURSEL) == 2, "Full");
    d.Expect(d.Text(d.NeedId(page, IDC_GEN_DESCRIPTION)) == kFullDescription, "Full's description");
    d.Expect(d.Text(d.NeedId(page, IDC_GEN_PATH)) == kFullHeader, "the stored header");
    d.Expect(!IsWindowEnabled(d.NeedId(page, IDC_GEN_BROWSE)), "no browsing for a fixed header");
    std::string preview = d.Text(d.NeedId(page, IDC_GEN_PREVIEW));
    // A find result of 0 means the preview starts with this text, so the leading space and the
    // order of the arguments count too. The text stops at the opening quote of the header because
    // the toolkit root differs between machines.
    d.Expect(preview.find(R"( "--endian" "little" "--fpu" "VFPv2" "--cpu" "ARM7TDMI-S" "--dlib_config" ")") == 0,
             "preview: " + preview);
    // The header below the toolkit root, a full path.
    std::string last = LastArgument(preview);
    // A colon and backslash at index 1 stand behind a single drive letter, as in C:\. The added
    // backslash makes sure that the header begins at a folder boundary.
    d.Expect(last.find(":\\") == 1 && EndsWith(last, std::string("\\") + kFullHeader),
             "the header below the toolkit root: " + last);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  // OK on an unchanged sheet counts as no edit: the result is 0 and the host gets no call.
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(host.calls.empty()) << ::testing::PrintToString(CallNames());
}

TEST_F(GeneralSheetTest, CustomWithoutAHeaderStoresAnEmptyLibrary) {
  // A fixed header is stored first, so that the choice of Custom below is a real change and has a
  // path to clear.
  SetGeneral("Library", "ARM\\INC\\DLib_Config_Normal.h");
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND page = d.CurrentPage(sheet);
    d.SelectCombo(d.NeedId(page, IDC_GEN_LIBRARY), 3);
    d.Expect(d.Text(d.NeedId(page, IDC_GEN_PATH)).empty(), "Custom starts without a header");
    d.Expect(IsWindowEnabled(d.NeedId(page, IDC_GEN_BROWSE)) != 0, "Custom can browse");
    d.Expect(d.Text(d.NeedId(page, IDC_GEN_DESCRIPTION)) == "Use a customized C/C++ runtime library.", "description");
    std::string preview = d.Text(d.NeedId(page, IDC_GEN_PREVIEW));
    // Without a header the whole option has to go, since an option name with nothing after it
    // would take the next argument as its value.
    d.Expect(preview.find("--dlib_config") == std::string::npos, "no library in the preview: " + preview);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  // Missing and empty are different results here: the attribute must exist and hold an empty text.
  ASSERT_NE(General()->Attribute("Library"), nullptr);
  EXPECT_STREQ(General()->Attribute("Library"), "");
  // A library change marks the configuration for both the C and the assembler attribute, unlike
  // the changes on the linker page.
  EXPECT_STREQ(config->Attribute("cModify"), "1");
  EXPECT_STREQ(config->Attribute("asModify"), "1");

  // The next opening reads the empty header as None.
  Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND page = d.CurrentPage(sheet);
    d.Expect(d.Send(d.NeedId(page, IDC_GEN_LIBRARY), CB_GETCURSEL) == 0, "None");
    d.Expect(!IsWindowEnabled(d.NeedId(page, IDC_GEN_BROWSE)), "None cannot browse");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
}

TEST_F(GeneralSheetTest, ChosenHeaderIsStoredAsItsFullPath) {
  std::string header = dir.Write("lib\\my_cfg.h", "#define CFG 1\n");
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND page = d.CurrentPage(sheet);
    d.SelectCombo(d.NeedId(page, IDC_GEN_LIBRARY), 3);
    // Posted rather than sent: a sent click would return only after the file dialog it opens has
    // closed, and the answer on the next line would come too late.
    PostMessageA(d.NeedId(page, IDC_GEN_BROWSE), BM_CLICK, 0, 0);
    d.AnswerFileDialog(header);
    d.Expect(d.Text(d.NeedId(page, IDC_GEN_PATH)) == header, "path field: " + d.Text(d.NeedId(page, IDC_GEN_PATH)));
    std::string preview = d.Text(d.NeedId(page, IDC_GEN_PREVIEW));
    // The header follows the opening quote directly, so a toolkit root put in front of a full path
    // would fail here.
    d.Expect(EndsWith(preview, R"("--dlib_config" ")" + header + "\""), "no toolkit prefix: " + preview);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(std::string(General()->Attribute("Library")), header);
}

// Radio buttons and the FPU combo box store what they show; a text the page does not know stays
// in the section until the user changes it.
TEST_F(GeneralSheetTest, EndianAndFpuOfOtherTextsStayUntilChanged) {
  SetGeneral("EndianMode", "");
  // Differs from the list's VFPv2 in case alone, which is enough to make it an unknown text.
  SetGeneral("Fpu", "vfpv2");
  std::string before = SubtreeText(host.root);
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND page = d.CurrentPage(sheet);
    d.Expect(d.Check(d.NeedId(page, IDC_GEN_BIG)) == 1 && d.Check(d.NeedId(page, IDC_GEN_LITTLE)) == 0,
             "an empty endian mode shows big");
    d.Expect(d.Send(d.NeedId(page, IDC_GEN_FPU), CB_GETCURSEL) == 3, "an unknown FPU shows VFP9-S");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  // The page shows big and VFP9-S, yet neither may be written back: the section still holds the
  // empty text and vfpv2.
  EXPECT_EQ(SubtreeText(host.root), before);

  result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND page = d.CurrentPage(sheet);
    // Big already shows as checked, so it takes this click to turn the stored empty text into big.
    d.Click(d.NeedId(page, IDC_GEN_BIG));
    d.SelectCombo(d.NeedId(page, IDC_GEN_FPU), 1);
    std::string preview = d.Text(d.NeedId(page, IDC_GEN_PREVIEW));
    d.Expect(preview.find(R"( "--endian" "big" "--fpu" "VFPv1" )") == 0, "preview: " + preview);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(General()->Attribute("EndianMode"), "big");
  EXPECT_STREQ(General()->Attribute("Fpu"), "VFPv1");
}

}  // namespace
