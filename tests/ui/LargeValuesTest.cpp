// Settings of 10 MB in ten fields: every page opens and shows each value's start with the cut
// mark (no edit control gets the whole text), Cancel writes nothing, and a field the user edits
// takes what it holds while every other value stays whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SheetFixture.h"
#include "toolchain/Captions.h"
#include "ui/pages/LinkerLogic.h"
#include "ui/pages/ShownValue.h"

namespace {

struct LargeField {
  const char* section;
  const char* attribute;
  const char* before;  // the attribute is before + the large text + after
  const char* after;
};
const LargeField kLargeFields[] = {
    {"IAR_GENERAL", "Library", "C:\\", ".h"},       {"IAR_Output", "OutName", "0,.\\", ""},
    {"IAR_Output", "OutList", "", ""},              {"IAR_User", "BfC", "1,", "?#0,?"},
    {"IAR_CParam", "Define", "", ""},               {"IAR_CParam", "UserCmd", "", ""},
    {"IAR_AsmParam", "Define", "", ""},             {"IAR_Linker", "KeepSymbol", "", ""},
    {"IAR_Linker", "Config", "$PROJ_DIR$", ".icf"}, {"IAR_Debug", "sfSIM", "1,1,(", "),()"},
};
const size_t kLargeSize = 10u << 20;

class LargeValues : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    for (size_t i = 0; i < sizeof kLargeFields / sizeof kLargeFields[0]; ++i) {
      const LargeField& f = kLargeFields[i];
      values.push_back(f.before + std::string(kLargeSize, static_cast<char>('a' + i)) + f.after);
      CXmlElement* section = config->FirstChild(f.section);
      ASSERT_NE(section, nullptr) << f.section;
      section->SetAttribute(f.attribute, values.back().c_str());
    }
  }

  // The fields whose stored value differs from the one set up (by index into kLargeFields).
  std::vector<size_t> Changed() const {
    std::vector<size_t> changed;
    for (size_t i = 0; i < values.size(); ++i) {
      const char* v = config->FirstChild(kLargeFields[i].section)->Attribute(kLargeFields[i].attribute);
      if (!v || values[i] != v) changed.push_back(i);
    }
    return changed;
  }

  std::vector<std::string> values;
};

// The first descendant of page (panels included) whose text is longer than a cut value's (the
// linker's preview has a bound of its own).
HWND OverlongText(HWND page) {
  return UiDriver::FindDescendant(page, [](HWND w) {
    return static_cast<size_t>(GetWindowTextLengthA(w)) > std::max(kShownValueLimit, kLinkPreviewShown) + 64;
  });
}

TEST_F(LargeValues, EveryPageShowsTheStartOfEachValueAndCancelKeepsThemWhole) {
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    int tabs = static_cast<int>(d.TabCaptions(sheet).size());
    for (int tab = 0; tab < tabs; ++tab) {
      d.SelectTab(sheet, tab);
      HWND page = d.CurrentPage(sheet);
      HWND overlong = OverlongText(page);
      d.Expect(overlong == nullptr, "tab " + std::to_string(tab) + ": a control holds " +
                                        std::to_string(GetWindowTextLengthA(overlong)) + " bytes");
    }
    d.SelectTab(sheet, kCCppTab);
    d.Expect(d.Text(d.NeedLabel(d.CurrentPage(sheet), str(48))) == ShownText(values[4]), "the define's start, cut");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(Changed().empty());
}

TEST_F(LargeValues, OkKeepsEveryUntouchedValueAndStoresTheEditedOne) {
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    for (int tab : {kUserTab, kLinkerTab, kListTab, kDebugTab, kCCppTab}) d.SelectTab(sheet, tab);
    HWND define = d.NeedLabel(d.CurrentPage(sheet), str(48));
    // The user types in front of what the field shows: the cut mark goes, the rest is the value.
    std::string shown = d.Text(define);
    d.SetEditText(define, "EDITED " + shown);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Changed(), std::vector<size_t>{4});
  EXPECT_EQ(std::string(config->FirstChild("IAR_CParam")->Attribute("Define")),
            "EDITED " + values[4].substr(0, kShownValueLimit));
}

}  // namespace
