// The settings sheet under real key input (SendInput): Tab and Shift+Tab go round the page, the
// tab strip and the sheet's buttons in opposite orders, the page keys turn pages from every
// control without changing a value, Alt+F4 and the close box cancel, and the access keys are
// unique and move to the controls their labels name. The keyboard focus is global: these tests
// run alone.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "DeviceSheetFixture.h"
#include "project/Language.h"
#include "ui/resources/CCppPageIds.h"
#include "ui/resources/DebugPageIds.h"
#include "ui/resources/GeneralPageIds.h"
#include "ui/resources/LinkerPageIds.h"

namespace {

const int kMaxPresses = 120;

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string Describe(HWND window) {
  char text[128] = "";
  GetWindowTextA(window, text, sizeof text);
  return ClassOf(window) + " " + std::to_string(GetDlgCtrlID(window)) + " \"" + text + "\"";
}

// Every attribute of the subtree, one line each, for "nothing changed" checks.
void Dump(const CXmlElement* e, std::string& out) {
  for (; e; e = e->nextSibling) {
    out += std::string("<") + e->Tag() + ">";
    for (XmlAttribute* a = e->FirstAttribute(); a; a = e->NextAttribute(a))
      out += std::string(" ") + a->name.CStr() + "=" + a->value.CStr();
    out += "\n";
    Dump(e->firstChild, out);
  }
}
std::string Snapshot(const CXmlElement* e) {
  std::string out;
  Dump(e ? e->firstChild : nullptr, out);
  return out;
}

int CurrentTab(UiDriver& d, HWND sheet) {
  HWND tabs = reinterpret_cast<HWND>(d.Send(sheet, PSM_GETTABCONTROL));
  return static_cast<int>(d.Send(tabs, TCM_GETCURSEL));
}

HWND TabStrip(UiDriver& d, HWND sheet) { return reinterpret_cast<HWND>(d.Send(sheet, PSM_GETTABCONTROL)); }

void FocusOn(UiDriver& d, HWND sheet, HWND control) {
  d.Send(sheet, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
  d.WaitUntil([&] { return d.Focus() == control; }, "the focus on " + Describe(control));
}

// Presses the chord and waits for the focus to leave from.
HWND PressAndFollow(UiDriver& d, std::initializer_list<WORD> chord, HWND from) {
  d.PressKeys(chord);
  d.WaitUntil([&] { return d.Focus() && d.Focus() != from; }, "the focus to leave " + Describe(from));
  return d.Focus();
}

// The windows the focus visits from the current one until it comes back, pressing the chord.
std::vector<HWND> Round(UiDriver& d, std::initializer_list<WORD> chord) {
  HWND start = d.Focus();
  std::vector<HWND> seen = {start};
  HWND at = start;
  for (int i = 0; i < kMaxPresses; ++i) {
    at = PressAndFollow(d, chord, at);
    if (at == start) return seen;
    if (std::find(seen.begin(), seen.end(), at) != seen.end()) d.Fail("the focus cycles without its start: " + Describe(at));
    seen.push_back(at);
  }
  d.Fail("the focus never comes back to " + Describe(start));
}

// The sheet's own buttons that are shown and enabled.
std::vector<HWND> EnabledSheetButtons(HWND sheet) {
  std::vector<HWND> buttons;
  for (HWND w = GetWindow(sheet, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
    if (ClassOf(w) == "Button" && IsWindowVisible(w) && IsWindowEnabled(w)) buttons.push_back(w);
  return buttons;
}

bool Contains(const std::vector<HWND>& v, HWND w) { return std::find(v.begin(), v.end(), w) != v.end(); }

// The access key of a caption, lower case, or 0.
char AccessKeyOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (static_cast<unsigned char>(caption[i]) >= 0x80) {
      ++i;  // both bytes of a double-byte character
      continue;
    }
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(tolower(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

struct Labelled {
  HWND caption;  // a static label or a button
  HWND target;   // the control the label names (the button itself)
};

bool IsInput(HWND w) {
  std::string c = ClassOf(w);
  return c == "Edit" || c == "ComboBox" || c == "ListBox" || c == "SysListView32";
}

bool IsBrowseButton(const std::string& text) { return text == "…" || text == "..."; }

// The captions of the visible page that must carry an access key: every static that stands before
// an edit, combo box or list in z-order and every button but group boxes and browse buttons.
void CollectCaptions(HWND parent, std::vector<Labelled>& out) {
  for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsWindowVisible(w)) continue;
    std::string c = ClassOf(w);
    char text[512] = "";
    GetWindowTextA(w, text, sizeof text);
    if (c == "#32770") {
      CollectCaptions(w, out);
    } else if (c == "Static" && text[0]) {
      HWND next = GetWindow(w, GW_HWNDNEXT);
      if (next && IsInput(next)) out.push_back({w, next});
    } else if (c == "Button") {
      LONG type = GetWindowLongA(w, GWL_STYLE) & BS_TYPEMASK;
      if (type != BS_GROUPBOX && !IsBrowseButton(text)) out.push_back({w, w});
    }
  }
}

class SheetKeyboardTest : public DeviceSheetTest {};

// The configuration tabs; the device page holds the device library's chooser, a single list.
const int kPagesWithControls[] = {kDeviceTab, kGeneralTab, kOutputTab, kListTab, kUserTab, kCCppTab, kAsmTab, kLinkerTab, kDebugTab};

TEST_F(SheetKeyboardTest, TabAndShiftTabGoRoundPageTabStripAndButtonsInOppositeOrders) {
  Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.BringToFront(sheet);
    for (int tab : kPagesWithControls) {
      d.SelectTab(sheet, tab);
      HWND page = d.CurrentPage(sheet);
      HWND tabs = TabStrip(d, sheet);
      FocusOn(d, sheet, tabs);
      std::vector<HWND> forward = Round(d, {VK_TAB});
      std::string where = " on tab " + std::to_string(tab);
      d.Expect(Contains(forward, tabs), "Tab reaches the tab strip" + where);
      for (HWND button : EnabledSheetButtons(sheet))
        d.Expect(Contains(forward, button), "Tab reaches " + Describe(button) + where);
      HWND first = GetNextDlgTabItem(sheet, tabs, FALSE);
      d.Expect(IsChild(page, first) && Contains(forward, first), "Tab reaches the page's first control" + where);
      int onPage = 0;
      for (HWND w : forward) onPage += IsChild(page, w) ? 1 : 0;
      d.Expect(onPage >= (tab == kDeviceTab ? 1 : 2), "Tab goes through the page's controls" + where);
      std::vector<HWND> backward = Round(d, {VK_SHIFT, VK_TAB});
      std::vector<HWND> reversed = {forward[0]};
      reversed.insert(reversed.end(), forward.rbegin(), forward.rend() - 1);
      d.Expect(backward == reversed, "Shift+Tab goes the same way back" + where);
    }
    d.CloseSheet(sheet, kSheetCancel);
  });
}

// A multi-line preview that takes no input lets Tab go on to the sheet's buttons.
TEST_F(SheetKeyboardTest, TabLeavesTheReadOnlyPreviewForTheSheetButtons) {
  Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.BringToFront(sheet);
    const int previews[][2] = {{kGeneralTab, IDC_GEN_PREVIEW}, {kCCppTab, IDC_CCPP_PREVIEW}, {kLinkerTab, IDC_LINK_PREVIEW}};
    for (const auto& p : previews) {
      d.SelectTab(sheet, p[0]);
      HWND preview = d.NeedId(d.CurrentPage(sheet), p[1]);
      FocusOn(d, sheet, preview);
      HWND next = PressAndFollow(d, {VK_TAB}, preview);
      d.Expect(GetParent(next) == sheet, "Tab from the preview goes to " + Describe(next));
      HWND back = PressAndFollow(d, {VK_SHIFT, VK_TAB}, next);
      d.Expect(back == preview, "Shift+Tab comes back to the preview, not " + Describe(back));
    }
    d.CloseSheet(sheet, kSheetCancel);
  });
}

// From every control of the general and compiler pages: Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and
// Ctrl+PgUp turn pages; OK afterwards finds nothing changed.
TEST_F(SheetKeyboardTest, PageKeysTurnPagesFromEveryControlAndChangeNothing) {
  std::string before = Snapshot(config);
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.BringToFront(sheet);
    for (int tab : {kGeneralTab, kCCppTab}) {
      d.SelectTab(sheet, tab);
      HWND tabs = TabStrip(d, sheet);
      FocusOn(d, sheet, tabs);
      std::vector<HWND> controls = Round(d, {VK_TAB});
      for (HWND control : controls) {
        bool onSheet = GetParent(control) == sheet;
        LRESULT selection = ClassOf(control) == "ComboBox" ? d.Send(control, CB_GETCURSEL) : -1;
        struct Turn {
          std::initializer_list<WORD> there, back;
        };
        const Turn turns[] = {{{VK_CONTROL, VK_TAB}, {VK_CONTROL, VK_SHIFT, VK_TAB}},
                              {{VK_CONTROL, VK_NEXT}, {VK_CONTROL, VK_PRIOR}}};
        for (const Turn& turn : turns) {
          FocusOn(d, sheet, control);
          d.PressKeys(turn.there);
          d.WaitUntil([&] { return CurrentTab(d, sheet) == tab + 1; }, "the next page from " + Describe(control));
          HWND focus = d.Focus();
          d.Expect(focus && IsWindowVisible(focus), "the focus stays on a shown control after " + Describe(control));
          if (onSheet) d.Expect(focus == control, "the focus stays on " + Describe(control));
          d.PressKeys(turn.back);
          d.WaitUntil([&] { return CurrentTab(d, sheet) == tab; }, "the page before, back from the next one");
          if (selection >= 0)
            d.Expect(d.Send(control, CB_GETCURSEL) == selection, "the page keys leave " + Describe(control) + " as it was");
        }
      }
    }
    d.CloseSheet(sheet, kSheetOk);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Snapshot(config), before);
}

TEST_F(SheetKeyboardTest, PageKeysWrapRound) {
  Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.BringToFront(sheet);
    d.SelectTab(sheet, kDebugTab);
    FocusOn(d, sheet, TabStrip(d, sheet));
    d.PressKeys({VK_CONTROL, VK_NEXT});
    d.WaitUntil([&] { return CurrentTab(d, sheet) == kDeviceTab; }, "Ctrl+PgDn on the last page turns to the first");
    d.PressKeys({VK_CONTROL, VK_SHIFT, VK_TAB});
    d.WaitUntil([&] { return CurrentTab(d, sheet) == kDebugTab; }, "Ctrl+Shift+Tab on the first page turns to the last");
    d.CloseSheet(sheet, kSheetCancel);
  });
}

// Alt+F4 with the focus on different kinds of control: the sheet closes as with Cancel, and a
// change made before is not stored.
TEST_F(SheetKeyboardTest, AltF4IsCancelFromEveryKindOfControl) {
  struct Case {
    const char* what;
    int tab;
    int control;  // 0: the tab strip
  };
  const Case cases[] = {{"the device library's chooser", kDeviceTab, kChooserList},
                        {"the FPU combo box", kGeneralTab, IDC_GEN_FPU},
                        {"the preview", kGeneralTab, IDC_GEN_PREVIEW},
                        {"the tab strip", kGeneralTab, 0},
                        {"an edit", kCCppTab, IDC_CCPP_USERCMD},
                        {"a multi-line edit", kLinkerTab, IDC_LINK_KEEP},
                        {"the simulator's memory list", kDebugTab, IDC_SIM_STORAGE_LIST}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string before = Snapshot(config);
    int result = Edit(host.root, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(kConfigurationTitle);
      d.BringToFront(sheet);
      d.SelectTab(sheet, kCCppTab);
      d.SetEditText(d.NeedId(d.CurrentPage(sheet), IDC_CCPP_DEFINE), "CHANGED");
      d.SelectTab(sheet, c.tab);
      HWND target = c.control ? d.NeedId(d.CurrentPage(sheet), c.control) : TabStrip(d, sheet);
      FocusOn(d, sheet, target);
      d.PressKeys({VK_MENU, VK_F4});
      d.WaitGone(sheet);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Snapshot(config), before);
  }
}

// The close box sends the sheet SC_CLOSE (a mouse click on it under Xvfb reaches another window,
// so the test sends the command the box sends).
TEST_F(SheetKeyboardTest, CloseBoxCommandIsCancel) {
  std::string before = Snapshot(config);
  int result = Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.SelectTab(sheet, kCCppTab);
    d.SetEditText(d.NeedId(d.CurrentPage(sheet), IDC_CCPP_DEFINE), "CHANGED");
    d.SelectTab(sheet, kGeneralTab);
    FocusOn(d, sheet, d.NeedId(d.CurrentPage(sheet), IDC_GEN_FPU));
    PostMessageA(sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Snapshot(config), before);
}

// Each label of an edit, combo box or list and each button of the sheet's current page has an
// access key, no two of them share one with each other or with the sheet's buttons, and Alt with a
// label's key moves the focus to the control it names.
void CheckAccessKeys(UiDriver& d, HWND sheet, bool debugPage, const std::string& where) {
  std::vector<Labelled> sheetButtons;
  for (HWND b = GetWindow(sheet, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT))
    if (ClassOf(b) == "Button" && IsWindowVisible(b)) sheetButtons.push_back({b, b});
  d.Expect(sheetButtons.size() == 4, "Default, OK, Cancel and Apply");
  HWND page = d.CurrentPage(sheet);
  std::vector<Labelled> captions = sheetButtons;
  CollectCaptions(page, captions);
  if (debugPage) {  // the other panel
    d.Click(d.NeedId(page, IDC_DEBUG_HW_RADIO));
    CollectCaptions(page, captions);
    d.Click(d.NeedId(page, IDC_DEBUG_SIM_RADIO));
  }
  std::map<char, std::string> owners;
  for (const Labelled& l : captions) {
    std::string text = d.Text(l.caption);
    char key = AccessKeyOf(text);
    if (!key) {
      d.Expect(false, Describe(l.caption) + " has no access key" + where);
      continue;
    }
    // A control that both debug panels have counts once.
    auto seen = owners.find(key);
    if (seen != owners.end() && seen->second != text)
      d.Expect(false, "\"" + text + "\" and \"" + seen->second + "\" share the key " + key + where);
    owners[key] = text;
  }
  std::vector<Labelled> labels;
  CollectCaptions(page, labels);
  for (const Labelled& l : labels) {
    if (l.caption == l.target || !IsWindowEnabled(l.target)) continue;
    char key = AccessKeyOf(d.Text(l.caption));
    if (!key) continue;
    FocusOn(d, sheet, TabStrip(d, sheet));
    d.PressKeys({VK_MENU, static_cast<WORD>(VkKeyScanA(key) & 0xFF)});
    d.WaitUntil([&] { return d.Focus() == l.target; },
                "Alt+" + std::string(1, key) + " to " + Describe(l.target) + where);
  }
}

TEST_F(SheetKeyboardTest, AccessKeysOfTheConfigurationPages) {
  Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.BringToFront(sheet);
    for (int tab : kPagesWithControls) {
      d.SelectTab(sheet, tab);
      CheckAccessKeys(d, sheet, tab == kDebugTab, " on tab " + std::to_string(tab));
    }
    d.CloseSheet(sheet, kSheetCancel);
  });
}

TEST_F(SheetKeyboardTest, AccessKeysOfTheFilePages) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  Edit(file, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    d.BringToFront(sheet);
    for (int tab : {0, 1}) {
      d.SelectTab(sheet, tab);
      CheckAccessKeys(d, sheet, false, " on the file's tab " + std::to_string(tab));
    }
    d.CloseSheet(sheet, kSheetCancel);
  });
}

}  // namespace
