// The device page in the real sheet: the device library's chooser adopted as a child of the page,
// the chosen core handed to the general page, the device handed to the host only on OK and only
// when it is another one, and a sheet that works without a chooser.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "DeviceSheetFixture.h"
#include "project/Language.h"

namespace {


// Style bits of an adopted chooser.
bool AdoptedBy(HWND chooser, HWND page) {
  LONG style = GetWindowLongA(chooser, GWL_STYLE);
  return GetParent(chooser) == page && (style & WS_CHILD) && (style & WS_BORDER) && !(style & WS_POPUP) &&
         (style & WS_CAPTION) != WS_CAPTION && !(style & WS_SYSMENU) && IsWindowVisible(chooser);
}

TEST_F(DeviceSheetTest, AnotherDeviceReachesTheHostOnOkNotOnApply) {
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kDeviceTab);
    HWND page = d.CurrentPage(sheet);
    HWND list = ChooserList(page);
    if (!list) d.Fail("the device page shows no chooser");
    d.Expect(AdoptedBy(GetParent(list), page), "the chooser is a bordered child of the page");
    d.Expect(GetNextDlgTabItem(page, nullptr, FALSE) == list, "Tab reaches the chooser's list");
    RECT pageArea, chooserArea;
    GetWindowRect(page, &pageArea);
    GetWindowRect(GetParent(list), &chooserArea);
    d.Expect(chooserArea.left == pageArea.left && chooserArea.top == pageArea.top &&
                 chooserArea.right == pageArea.right && chooserArea.bottom == pageArea.bottom,
             "the chooser fills the page");
    d.Expect(d.Send(list, LB_GETCURSEL) == kLpc2148, "the chooser starts at the project's device");
    d.Expect(IsWindowEnabled(GetDlgItem(sheet, kSheetApply)) != 0, "the device page enables Apply");

    ChooseDevice(d, list, kStm32f103);
    d.SelectTab(sheet, kGeneralTab);
    HWND general = GeneralPage(d, sheet);
    d.Expect(d.Text(d.NeedId(general, IDC_GEN_CORE)) == "Cortex-M3", "the chosen core shows on the general page");
    std::string preview = d.Text(d.NeedId(general, IDC_GEN_PREVIEW));
    d.Expect(preview.find(R"("--cpu" "Cortex-M3")") != std::string::npos, "preview: " + preview);

    FocusApply(d, sheet);
    d.PressButton(sheet, kSheetApply);
    d.Expect(HostSetDeviceCalls() == 0, "Apply hands no device to the host");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  std::vector<HostCall> handed = host.CallsNamed("HostSetDevice");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].text, "STM32F103RB");
  EXPECT_STREQ(config->Attribute("cModify"), "1");
  EXPECT_STREQ(config->Attribute("asModify"), "1");
}

// The project's own device chosen again, and another device left with Cancel after Apply.
TEST_F(DeviceSheetTest, NoDeviceReachesTheHostWithoutAnOkForAnotherOne) {
  struct {
    int chosen;
    int closeWith;
  } cases[] = {{kLpc2148, kSheetOk}, {kSam7s256, kSheetCancel}};
  for (const auto& c : cases) {
    int result = Edit(host.root, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(kConfigurationTitle);
      d.SelectTab(sheet, kDeviceTab);
      HWND list = ChooserList(d.CurrentPage(sheet));
      if (!list) d.Fail("the device page shows no chooser");
      ChooseDevice(d, list, c.chosen);
      FocusApply(d, sheet);
      d.PressButton(sheet, kSheetApply);
      d.PressButton(sheet, c.closeWith);
      d.WaitGone(sheet);
    });
    EXPECT_EQ(result, 0) << c.chosen;
    EXPECT_EQ(HostSetDeviceCalls(), 0) << c.chosen;
    EXPECT_EQ(config->Attribute("cModify"), nullptr) << c.chosen;
  }
}

// OK pressed on the device page itself: leaving it hands the core over, then the device goes.
TEST_F(DeviceSheetTest, OkOnTheDevicePageHandsTheDeviceOver) {
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kDeviceTab);
    HWND list = ChooserList(d.CurrentPage(sheet));
    if (!list) d.Fail("the device page shows no chooser");
    ChooseDevice(d, list, kStr912);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  std::vector<HostCall> handed = host.CallsNamed("HostSetDevice");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].text, "STR912FA");
}

// A host device without properties opens with no core; leaving the page with it chosen shows the
// core of the library's record for it, and a chosen device without a core leaves the core empty.
TEST_F(DeviceSheetTest, DevicesWithoutPropertiesOrCore) {
  DeviceRecord bare = {0x2001, "LPC2148", 0, nullptr, 0, 0, "IAR ARM"};
  UseDevice(&bare);
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    HWND general = GeneralPage(d, sheet);
    d.Expect(d.Text(d.NeedId(general, IDC_GEN_CORE)).empty(), "no core for a device without properties");
    std::string preview = d.Text(d.NeedId(general, IDC_GEN_PREVIEW));
    d.Expect(preview.find("--cpu") == std::string::npos, "no --cpu: " + preview);
    d.SelectTab(sheet, kDeviceTab);
    HWND list = ChooserList(d.CurrentPage(sheet));
    if (!list) d.Fail("the device page shows no chooser");
    d.SelectTab(sheet, kGeneralTab);
    d.Expect(d.Text(d.NeedId(general, IDC_GEN_CORE)) == "ARM7TDMI-S", "the library's record names the core");
    d.SelectTab(sheet, kDeviceTab);
    ChooseDevice(d, list, kGenericArm);
    d.SelectTab(sheet, kGeneralTab);
    d.Expect(d.Text(d.NeedId(general, IDC_GEN_CORE)).empty(), "a device without a core shows none");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(HostSetDeviceCalls(), 0);
}

// Without a chooser the device page is empty and the rest of the sheet commits as usual.
class DeviceSheetWithoutChooser : public DeviceSheetTest {
 protected:
  // Opens the sheet, visits the empty device page, chooses the Full library and closes with OK.
  void EditWithoutChooser() {
    int result = Edit(host.root, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(kConfigurationTitle);
      d.SelectTab(sheet, kDeviceTab);
      HWND page = d.CurrentPage(sheet);
      d.Expect(GetWindow(page, GW_CHILD) == nullptr, "the device page is empty");
      d.SelectTab(sheet, kGeneralTab);
      d.SelectCombo(d.NeedId(GeneralPage(d, sheet), IDC_GEN_LIBRARY), 2);
      d.SelectTab(sheet, kDeviceTab);
      d.PressButton(sheet, kSheetOk);
      d.WaitGone(sheet);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(HostSetDeviceCalls(), 0);
    EXPECT_STREQ(config->FirstChild("IAR_GENERAL")->Attribute("Library"), "ARM\\INC\\DLib_Config_Full.h");
  }
};

TEST_F(DeviceSheetWithoutChooser, LibraryMakesNoWindow) {
  SetEnvironmentVariableA("OSTREVIN_VANTREL_NO_WINDOW", "1");
  EditWithoutChooser();
  SetEnvironmentVariableA("OSTREVIN_VANTREL_NO_WINDOW", nullptr);
}

// Run from a copy of this program in a folder without the device library (see CMakeLists.txt).
TEST_F(DeviceSheetWithoutChooser, DISABLED_NoLibraryBesideTheProgram) {
  char program[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  std::string library = program;
  library = library.substr(0, library.rfind('\\') + 1) + "Vantrel.dll";
  ASSERT_EQ(GetFileAttributesA(library.c_str()), INVALID_FILE_ATTRIBUTES) << library;
  EditWithoutChooser();
}

}  // namespace
