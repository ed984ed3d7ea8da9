// Every caption fits its control: each static, button and group box of every page of the sheet
// (configuration, C file, assembler file, group, the debug page's hardware panel) and of the list
// dialog is measured with the control's own font, as the prefix the tests run in draws it, and must
// fit the control's width with room to spare for a font a tenth wider. A failure names the
// control: the tab, its id, its class and its text.
// A disabled button draws its caption in black and white into a bitmap exactly as wide as the
// caption measures, then embosses that bitmap: every button's caption drawn that way must leave
// its last column of ink inside that width, or the button shows it without its last letters.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "SheetFixture.h"
#include "ui/sheet/SheetLogic.h"
#include "ui/window/DisabledCaption.h"

namespace {

// Room for another font: a caption may use at most this share of the width it has.
const double kFontRoom = 1.1;

std::string WithoutPrefixes(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" stands for "&"
    out += text[i];
  }
  return out;
}

// The pixels that a caption of this kind of control needs besides its text, and whether the
// control is one whose caption is measured at all.
bool CaptionFrame(HWND control, const std::string& className, int* frame, bool* prefixes) {
  LONG style = GetWindowLongA(control, GWL_STYLE);
  *prefixes = true;
  if (className == "Static") {
    LONG type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
      return false;
    *prefixes = (style & SS_NOPREFIX) == 0;
    *frame = 0;
    return true;
  }
  if (className != "Button") return false;
  switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
      *frame = 2 * (GetSystemMetrics(SM_CXEDGE) + 2);
      return true;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      // The box and the gap between box and text.
      *frame = GetSystemMetrics(SM_CXMENUCHECK) + 4;
      return true;
    case BS_GROUPBOX:
      // The caption stands in the frame's top line, indented and with a blank either side.
      *frame = 16;
      return true;
    default:
      return false;
  }
}

struct Measured {
  int needed, width;
};

Measured Measure(HWND control, const std::string& text, int frame) {
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE extent = {};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  RECT r;
  GetClientRect(control, &r);
  return {static_cast<int>(extent.cx * kFontRoom + 0.5) + frame, r.right - r.left};
}

// Whether the caption of button, drawn as a disabled button draws it, runs past the width it
// measures: *measured is that width, *inked one past its rightmost column of ink. The button is
// disabled for the measurement (as the page may show it) and measures as its painting does: in its
// DC with its font, after its parent has answered the DC's colour message.
bool ClippedWhenDisabled(HWND button, int* measured, int* inked) {
  bool wasEnabled = IsWindowEnabled(button) != FALSE;
  if (wasEnabled) EnableWindow(button, FALSE);
  LONG type = GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK;
  UINT colour = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
  std::string text = UiDriver::Text(button);
  UINT flags = DT_SINGLELINE | DT_NOCLIP;
  HDC dc = GetDC(button);
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(button, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(dc, font);
  SendMessageA(GetParent(button), colour, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(button));
  SelectObject(dc, font);
  RECT r = {0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), -1, &r, flags | DT_CALCRECT);
  SelectObject(dc, old);
  if (wasEnabled) EnableWindow(button, TRUE);
  // The same drawing in a 1-bit bitmap with room beside it.
  *measured = r.right;
  *inked = InkedWidth(dc, static_cast<HFONT>(font), text, flags, r.right + 64, r.bottom > 0 ? r.bottom : 1);
  ReleaseDC(button, dc);
  return *inked > *measured;
}

struct Overflow {
  std::string where;
  std::vector<std::string>* found;
};

BOOL CALLBACK CheckCaption(HWND control, LPARAM param) {
  Overflow* o = reinterpret_cast<Overflow*>(param);
  if (!IsWindowVisible(control)) return TRUE;
  char name[32] = "";
  GetClassNameA(control, name, sizeof name);
  int frame = 0;
  bool prefixes = true;
  if (!CaptionFrame(control, name, &frame, &prefixes)) return TRUE;
  std::string text = UiDriver::Text(control);
  if (prefixes) text = WithoutPrefixes(text);
  if (text.empty()) return TRUE;
  Measured m = Measure(control, text, frame);
  if (m.needed > m.width)
    o->found->push_back(o->where + ": " + name + " " + std::to_string(GetDlgCtrlID(control)) + " \"" + text +
                        "\" needs " + std::to_string(m.needed) + " px, has " + std::to_string(m.width));
  int measured = 0, inked = 0;
  if (strcmp(name, "Button") == 0 && ClippedWhenDisabled(control, &measured, &inked))
    o->found->push_back(o->where + ": " + name + " " + std::to_string(GetDlgCtrlID(control)) + " \"" + text +
                        "\" disabled draws " + std::to_string(inked) + " px of ink in " + std::to_string(measured));
  return TRUE;
}

// The captions of window's descendants that do not fit, each named.
void CheckCaptions(HWND window, const std::string& where, std::vector<std::string>* found) {
  Overflow o = {where, found};
  EnumChildWindows(window, CheckCaption, reinterpret_cast<LPARAM>(&o));
}


class CaptionWidth : public SheetTest {
 protected:
  // Every tab of the sheet titled title (only tab onlyTab when not -1); with listDialog, the list
  // dialog that the C/C++ page's include-path button opens as well.
  void CheckSheet(CXmlElement* element, const std::string& title, const std::string& name, int onlyTab = -1,
                  bool listDialog = false) {
    Edit(element, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(title);
      std::vector<std::string> tabs = d.TabCaptions(sheet);
      for (size_t i = 0; i < tabs.size(); ++i) {
        if (onlyTab >= 0 && static_cast<int>(i) != onlyTab) continue;
        d.SelectTab(sheet, static_cast<int>(i));
        HWND page = d.CurrentPage(sheet);
        CheckCaptions(page, name + " / " + tabs[i], &found);
        if (listDialog && tabs[i] == "C\\C++") {
          HWND browse = UiDriver::FindDescendant(page, [](HWND w) { return UiDriver::Text(w) == "…"; });
          d.Expect(browse != nullptr, "the include path's button");
          if (browse) {
            PostMessageA(browse, BM_CLICK, 0, 0);
            HWND list = nullptr;
            d.WaitUntil([&] { return (list = UiDriver::OtherDialogOf(sheet)) != nullptr; }, "the list dialog");
            CheckCaptions(list, name + " / list dialog", &found);
            PostMessageA(list, WM_COMMAND, IDCANCEL, 0);
            d.WaitUntil([&] { return !IsWindow(list) || !IsWindowVisible(list); }, "the list dialog to close");
          }
        }
      }
      // The sheet's own buttons (OK, Cancel, Apply, Default).
      for (HWND b = GetWindow(sheet, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
        char className[32] = "";
        GetClassNameA(b, className, sizeof className);
        if (strcmp(className, "Button") != 0 || !IsWindowVisible(b)) continue;
        int frame = 0;
        bool prefixes = true;
        if (!CaptionFrame(b, className, &frame, &prefixes)) continue;
        std::string text = WithoutPrefixes(UiDriver::Text(b));
        Measured m = Measure(b, text, frame);
        if (m.needed > m.width)
          found.push_back(name + " / sheet: Button " + std::to_string(GetDlgCtrlID(b)) + " \"" + text + "\" needs " +
                          std::to_string(m.needed) + " px, has " + std::to_string(m.width));
        int measured = 0, inked = 0;  // the sheet disables none of these but Apply
        if (!IsWindowEnabled(b) && ClippedWhenDisabled(b, &measured, &inked))
          found.push_back(name + " / sheet: Button " + std::to_string(GetDlgCtrlID(b)) + " \"" + text +
                          "\" disabled draws " + std::to_string(inked) + " px of ink in " + std::to_string(measured));
      }
      d.PressButton(sheet, kSheetCancel);
      d.WaitGone(sheet);
    });
  }

  std::vector<std::string> found;
};

TEST_F(CaptionWidth, EveryCaptionOfEveryPageFitsItsControl) {
  CXmlElement* group = host.AddGroup(host.Files(), "drivers");
  CXmlElement* cFile = AddFile(group, "src\\main.c");
  CXmlElement* asmFile = AddFile(group, "src\\startup.s");
  CheckSheet(host.root, SheetTitle(kModeConfiguration, "Debug"), "configuration", -1, true);
  config->FirstChild("IAR_Debug")->SetAttribute("DbgType", "1");  // the hardware panel
  CheckSheet(host.root, SheetTitle(kModeConfiguration, "Debug"), "configuration (hardware debugging)", kDebugTab);
  CheckSheet(cFile, SheetTitle(kModeCFile, "Debug", EditedName(cFile)), "C file");
  CheckSheet(asmFile, SheetTitle(kModeAsmFile, "Debug", EditedName(asmFile)), "assembler file");
  CheckSheet(group, SheetTitle(kModeGroup, "Debug", EditedName(group)), "group");
  std::string list;
  for (const std::string& f : found) list += "\n  " + f;
  EXPECT_TRUE(found.empty()) << found.size() << " captions do not fit:" << list;
}

}  // namespace
