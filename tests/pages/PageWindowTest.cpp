// The C/C++ and assembler pages' windows, each alone in a sheet of the test's own, driven as a user
// would: the controls show the record, a change stores into the sheet's record, Apply reports the
// page's class name.
#include <gtest/gtest.h>
#include <windows.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "ProjectFixture.h"
#include "settings/SectionFields.h"
#include "toolchain/Captions.h"
#include "ui/pages/AsmPage.h"
#include "ui/pages/CCppPage.h"
#include "ui/resources/AsmPageIds.h"
#include "ui/resources/CCppPageIds.h"
#include "ui/support/UiDriver.h"

namespace {

const char* const kLowSwitches =
    R"( "--no_cse" "--no_unroll" "--no_inline" "--no_code_motion" "--no_tbaa" "--no_clustering" "--no_scheduling")";
const char* const kTitle = "Page test";

class RecordingApply : public ISheetApply {
 public:
  void ApplyFromPage(const char* name) override { names.push_back(name); }
  std::vector<std::string> names;
};

void RunSheet(CPropertyPage& page) {
  PROPSHEETPAGEA described = page.Describe();
  PROPSHEETHEADERA header = {};
  header.dwSize = sizeof header;
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
  header.pszCaption = kTitle;
  header.nPages = 1;
  header.ppsp = &described;
  PropertySheetA(&header);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int ButtonType(HWND box) { return static_cast<int>(GetWindowLongA(box, GWL_STYLE) & BS_TYPEMASK); }

int ComboCount(UiDriver& d, HWND combo) { return static_cast<int>(d.Send(combo, CB_GETCOUNT)); }

const int kCCppBoxIds[] = {IDC_CCPP_REQUIRE_PROTOTYPES, IDC_CCPP_INTERWORK, IDC_CCPP_MULTIBYTE,
                           IDC_CCPP_UNSIGNED_CHAR, IDC_CCPP_DEBUG_INFO, IDC_CCPP_REMARKS,
                           IDC_CCPP_WARN_AS_ERRORS, IDC_CCPP_IGNORE_STD_INCLUDE};
const int kAsmBoxIds[] = {IDC_ASM_DEBUG_INFO, IDC_ASM_CASE_SENSITIVE, IDC_ASM_MULTIBYTE,
                          IDC_ASM_ALTERNATIVE_NAMES, IDC_ASM_MAX_ERROR, IDC_ASM_IGNORE_STD_INCLUDE,
                          IDC_ASM_WARNINGS};

}  // namespace

class PageWindow : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    general->SetAttribute("Library", "");
  }
  RecordingApply apply;
};

TEST_F(PageWindow, CCppShowsTheDefaultRecordAtConfigurationLevel) {
  CParamRecord record = DefaultCParam();
  CCCppPage page(apply, record, false, {});
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kTitle);
    HWND p = d.CurrentPage(sheet);
    d.Expect(d.TabCaptions(sheet) == std::vector<std::string>{str(46)}, "tab caption");
    d.Expect(d.Text(d.NeedLabel(p, str(69))) == str(70), "optimisation None");
    d.Expect(ComboCount(d, d.NeedLabel(p, str(69))) == 6, "six optimisation levels");
    d.Expect(d.Text(d.NeedLabel(p, str(66))) == str(55), "Embedded C++");
    d.Expect(d.Text(d.NeedLabel(p, str(67))) == str(61), "Allow IAR Extensions");
    d.Expect(d.Text(d.NeedLabel(p, str(68))) == str(65), "Thumb");
    struct {
      unsigned caption;
      int state;
    } boxes[] = {{57, 0}, {63, 1}, {53, 0}, {58, 1}, {77, 1}, {79, 0}, {80, 0}, {78, 0}};
    for (const auto& b : boxes) {
      HWND box = d.NeedCaption(p, str(b.caption));
      d.Expect(d.Check(box) == b.state, std::string("state of ") + str(b.caption));
      d.Expect(ButtonType(box) == BS_AUTOCHECKBOX, std::string("two states: ") + str(b.caption));
    }
    d.Expect(!IsWindowEnabled(d.NeedLabel(p, str(49))), "Undefine is disabled");
    d.Expect(d.Text(d.NeedLabel(p, str(51))) ==
                 std::string(kLowSwitches) +
                     R"( "--debug" "--endian" "little" "--cpu" "ARM7TDMI" "--ec++" "-e" "--fpu" "None")"
                     R"( "-I" "C:\EW\ARM\INC"\ "--interwork" "--cpu_mode" "thumb" "-On")",
             "preview: " + d.Text(d.NeedLabel(p, str(51))));
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  RunSheet(page);
  ASSERT_TRUE(driver.Finish());
  EXPECT_TRUE(apply.names.empty());
}

TEST_F(PageWindow, CCppChangesAtConfigurationLevelReachTheRecordAndThePreview) {
  CParamRecord record = DefaultCParam();
  CCCppPage page(apply, record, false, {});
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kTitle);
    HWND p = d.CurrentPage(sheet);
    d.SelectCombo(d.NeedLabel(p, str(69)), 4);  // High(Speed)
    d.Click(d.NeedCaption(p, str(58)));          // clear "无符号Char"
    d.SetEditText(d.NeedLabel(p, str(48)), "MODE=2");
    std::string preview = d.Text(d.NeedLabel(p, str(51)));
    d.Expect(!Has(preview, "--no_cse"), "no -On switches: " + preview);
    d.Expect(Has(preview, R"( "--ec++" "--char_is_signed" "-e" "--fpu")"), "signed char: " + preview);
    d.Expect(Has(preview, R"( "thumb" "-Ohs" "-DMODE=2")"), "level and symbol: " + preview);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  RunSheet(page);
  ASSERT_TRUE(driver.Finish());
  EXPECT_EQ(record.Optimization, "-Ohs");
  EXPECT_EQ(record.CharSignedUnsigned, "--char_is_signed");
  EXPECT_EQ(record.Define, "MODE=2");
  EXPECT_EQ(apply.names, std::vector<std::string>{"CCCppPage"});
}

TEST_F(PageWindow, CCppInheritItemAndIndeterminateBoxesAtFileLevel) {
  cparam->SetAttribute("RequirePrototypes", "--require_prototypes");
  CParamRecord record = DefaultCParam();
  record.state_3 = "000000000000";
  CCCppPage page(apply, record, true, {cparam});
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kTitle);
    HWND p = d.CurrentPage(sheet);
    HWND optimisation = d.NeedLabel(p, str(69));
    d.Expect(ComboCount(d, optimisation) == 7, "the inherit item follows the levels");
    d.SelectCombo(optimisation, 6);
    d.Expect(d.Text(optimisation) == InheritItemText(), "inherit item shown");

    HWND prototypes = d.NeedCaption(p, str(57));
    d.Expect(ButtonType(prototypes) == BS_AUTO3STATE, "three states at file level");
    d.Click(prototypes);  // checked
    d.Click(prototypes);  // indeterminate
    d.Expect(d.Check(prototypes) == kBoxIndeterminate, "prototypes indeterminate");
    HWND interwork = d.NeedCaption(p, str(63));
    d.Click(interwork);  // checked -> indeterminate
    d.Expect(d.Check(interwork) == kBoxIndeterminate, "interwork indeterminate");
    std::string preview = d.Text(d.NeedLabel(p, str(51)));
    d.Expect(Has(preview, R"( "--require_prototypes")"), "inherited from the configuration: " + preview);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  RunSheet(page);
  ASSERT_TRUE(driver.Finish());
  EXPECT_EQ(record.Optimization, "-On");
  EXPECT_EQ(record.RequirePrototypes, "");
  EXPECT_EQ(record.Interwork, "--interwork");
  EXPECT_EQ(record.state_3, "110000000001");
}

TEST_F(PageWindow, CCppDefaultAtGroupLevelInheritsEverything) {
  CParamRecord record = DefaultCParam();
  record.state_3 = "0000";  // padded with "1" when the page is built
  record.Optimization = "-Ohz";
  record.Define = "X";
  CCCppPage page(apply, record, true, {cparam});
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kTitle);
    HWND p = d.CurrentPage(sheet);
    d.Expect(d.Check(d.NeedId(p, IDC_CCPP_REQUIRE_PROTOTYPES)) == kBoxClear, "own value shown");
    d.Expect(d.Check(d.NeedId(p, IDC_CCPP_DEBUG_INFO)) == kBoxIndeterminate, "padded flag inherits");
    d.Send(p, kDefaultMessage);
    for (int id : kCCppBoxIds) d.Expect(d.Check(d.NeedId(p, id)) == kBoxIndeterminate, "box inherits");
    for (int id : {IDC_CCPP_OPTIMIZATION, IDC_CCPP_LANGUAGE, IDC_CCPP_CONFORMANCE, IDC_CCPP_CPUMODE})
      d.Expect(d.Text(d.NeedId(p, id)) == InheritItemText(), "combo inherits");
    d.Expect(d.Text(d.NeedLabel(p, str(48))).empty(), "define cleared");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  RunSheet(page);
  ASSERT_TRUE(driver.Finish());
  EXPECT_EQ(record.state_3, "111111111111");
  EXPECT_EQ(record.Optimization, "-On");
  EXPECT_EQ(record.Define, "");
}

TEST_F(PageWindow, AsmErrorLimitEditNormalisesWhatIsTyped) {
  AsmParamRecord record = DefaultAsmParam();
  CAsmPage page(apply, record, false, {});
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kTitle);
    HWND p = d.CurrentPage(sheet);
    d.Expect(d.TabCaptions(sheet) == std::vector<std::string>{str(82)}, "tab caption");
    HWND edit = d.NeedId(p, IDC_ASM_MAX_ERROR_EDIT);
    HWND box = d.NeedCaption(p, str(90));
    d.Expect(GetWindow(box, GW_HWNDNEXT) == edit, "the edit follows its box");
    d.Expect(!IsWindowEnabled(edit) && d.Text(edit) == "100", "limit off");
    d.Click(box);
    d.Expect(IsWindowEnabled(edit), "limit on");
    struct {
      const char* typed;
      const char* shown;
      const char* option;  // in the preview, or "" for none
    } cases[] = {{"0012", "12", R"( "-E12")"}, {"5000", "1000", R"( "-E1000")"}, {"abc", "", ""}};
    for (const auto& c : cases) {
      d.SetEditText(edit, c.typed);
      d.Expect(d.Text(edit) == c.shown, std::string(c.typed) + " shows " + d.Text(edit));
      std::string preview = d.Text(d.NeedLabel(p, str(96)));
      d.Expect(*c.option ? Has(preview, c.option) : !Has(preview, "-E"), "preview: " + preview);
    }
    d.SetEditText(edit, "25");
    d.PressButton(sheet, kSheetApply);
    d.Click(box);  // clear
    d.Expect(!IsWindowEnabled(edit) && d.Text(edit) == "100", "limit off again");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  RunSheet(page);
  ASSERT_TRUE(driver.Finish());
  EXPECT_EQ(apply.names, std::vector<std::string>{"CAsmPage"});
  EXPECT_EQ(record.MaxError, "");  // the page's last change; Cancel leaves the record to the sheet
}

TEST_F(PageWindow, AsmAllInheritedAtFileLevel) {
  AsmParamRecord record = DefaultAsmParam();
  record.state_3 = "11111";  // padded to 8
  CAsmPage page(apply, record, true, {asmparam});
  UiDriver driver([&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kTitle);
    HWND p = d.CurrentPage(sheet);
    for (int id : kAsmBoxIds) {
      d.Expect(d.Check(d.NeedId(p, id)) == kBoxIndeterminate, "box inherits");
      d.Expect(ButtonType(d.NeedId(p, id)) == BS_AUTO3STATE, "three states");
    }
    HWND quote = d.NeedLabel(p, str(87));
    d.Expect(ComboCount(d, quote) == 5 && d.Text(quote) == InheritItemText(), "quote inherits");
    d.Expect(!IsWindowEnabled(d.NeedId(p, IDC_ASM_MAX_ERROR_EDIT)), "limit edit off");
    HWND caseSensitive = d.NeedCaption(p, str(84));
    d.Click(caseSensitive);  // indeterminate -> clear
    d.Expect(Has(d.Text(d.NeedLabel(p, str(96))), R"( "-r" "-s-")"), "own -s-");
    d.Click(caseSensitive);  // checked
    d.Click(caseSensitive);  // indeterminate
    d.SelectCombo(quote, 0);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  RunSheet(page);
  ASSERT_TRUE(driver.Finish());
  EXPECT_EQ(record.CaseSensitive, "-s+");
  EXPECT_EQ(record.MacroQuote, "-M()");
  EXPECT_EQ(record.state_3, "11110111");
}
