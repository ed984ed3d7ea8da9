// The linker page in the real settings sheet, through the plug-in's boundary: the controls show the
// configuration's IAR_Linker section, changes reach the tree on OK, "编辑…" asks the host window to
// open the configuration file, the extra-library list dialog, Default.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "SheetFixture.h"
#include "project/HostEditorMessage.h"
#include "support/MessageBoxResponder.h"
#include "support/Text.h"
#include "toolchain/Captions.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/controls/ListToolBar.h"
#include "ui/resources/DirListDlgIds.h"
#include "ui/resources/LinkerPageIds.h"
#include "ui/support/ListDialogDriving.h"
#include "ui/pages/ShownValue.h"

namespace {

const char* const kEditCaption = Localized("编辑…", "Edit…");

// The host's main window: records the files the plug-in asks it to open.
struct HostEditorWindow {
  HostEditorWindow() {
    // Each test makes a new window of the same class. From the second one in a process on, the
    // registration fails because the class already exists, and the window is created from the
    // first registration.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "LinkerTestHost";
    RegisterClassA(&wc);
    hwnd = CreateWindowExA(0, wc.lpszClassName, "host", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                           nullptr, wc.hInstance, nullptr);
    // Set after creation, so the messages sent during CreateWindowExA reach Proc with no object
    // behind them; that is why Proc checks self. The window keeps a pointer to this object, which
    // therefore must not be copied or moved while the window lives.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~HostEditorWindow() {
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  }
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<HostEditorWindow*>(GetWindowLongPtrA(w, GWLP_USERDATA));
    if (m == WM_COPYDATA && self) {
      const COPYDATASTRUCT* data = reinterpret_cast<const COPYDATASTRUCT*>(lp);
      // A block with a sender window, another type or another size is recorded as a text that
      // equals no path. A wrong message then fails the comparison in the test instead of going
      // unnoticed.
      if (wp == 0 && data->dwData == kHostEditorBlockType && data->cbData == kHostEditorBlockSize)
        self->opened.push_back(DecodeHostEditorBlock(data->lpData, data->cbData));
      else
        self->opened.push_back("unexpected block");
      // TRUE tells the sender that the message was handled.
      return TRUE;
    }
    return DefWindowProcA(w, m, wp, lp);
  }
  HWND hwnd = nullptr;
  std::vector<std::string> opened;
};

class LinkerSheet : public SheetTest {
 protected:
  // The host window has to exist and be entered in host before the base set-up runs, so that
  // everything started there already finds it. The section can be looked up only afterwards, when
  // config is there.
  void SetUp() override {
    ASSERT_NE(editor.hwnd, nullptr);
    host.mainWindow = editor.hwnd;
    SheetTest::SetUp();
    linker = config->FirstChild("IAR_Linker");
    ASSERT_NE(linker, nullptr);
  }

  // Opens the project's sheet on the linker page, runs script on the page, then presses finish.
  int EditLinker(const std::function<void(UiDriver&, HWND sheet, HWND page)>& script, int finish = kSheetOk) {
    // The sheet is closed after the script, so checks inside the script see the page before
    // anything is committed, and checks after this call see the tree as OK or Cancel left it. The
    // result is 1 after a committed change and 0 otherwise.
    return EditTab(kLinkerTab, [&](UiDriver& d, HWND sheet, HWND page) {
      script(d, sheet, page);
      d.CloseSheet(sheet, finish);
    });
  }

  std::string Attr(const char* name) const {
    // The substitute text keeps an absent attribute apart from an empty one, which is a valid
    // stored value on this page.
    return AttributeOr(linker, name, "(missing)");
  }

  void ExpectNoMarks() const {
    // Null means that the attribute is absent; a mark of any value, even an empty one, fails.
    // Changes on the general page do set both marks, so this is a difference between the pages
    // that the tests hold on to.
    EXPECT_EQ(config->Attribute("cModify"), nullptr);
    EXPECT_EQ(config->Attribute("asModify"), nullptr);
  }

  // As a member of the derived class the window still stands while the base fixture tears down,
  // and it is destroyed before the members of the base.
  HostEditorWindow editor;
  // Points into the tree and owns nothing. Tests write through it before the sheet opens and read
  // through it after OK, so a commit has to change this element in place and not replace it.
  CXmlElement* linker = nullptr;
};

// The keyboard focus of the thread that owns window.
HWND FocusOf(HWND window) {
  // GetFocus would report the focus of the calling thread alone; this call can ask about the
  // thread of another window. It fails unless cbSize is set, and a failure gives null.
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

TEST_F(LinkerSheet, RawImageWithAnEmptySymbolOrAnEmptyFile) {
  std::string image = dir.Write("data.bin", "raw");
  // Typing a file with an empty symbol: file and three commas' worth of parts.
  int result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    HWND file = d.NeedLabel(page, str(103));
    d.SetEditText(file, image);
    d.Expect(d.Text(file) == "$PROJ_DIR$\\data.bin", "the file shows in the macro form: " + d.Text(file));
    d.SetEditText(d.NeedLabel(page, str(105)), ".text");
    d.SetEditText(d.NeedLabel(page, str(106)), "4");
    std::string preview = d.Text(d.NeedLabel(page, str(114)));
    d.Expect(Contains(preview, "\"--image_input=" + image + ",,.text,4\""), "the preview names the file: " + preview);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("Image"), "--image_input=$PROJ_DIR$data.bin,,.text,4");
  ExpectNoMarks();

  // Emptying the file empties Image, whatever the other fields hold.
  linker->SetAttribute("Image", "--image_input=$PROJ_DIR$data.bin,mydata,.text,4");
  result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    HWND file = d.NeedLabel(page, str(103));
    d.Expect(d.Text(file) == "$PROJ_DIR$\\data.bin", "file field");
    d.Expect(d.Text(d.NeedLabel(page, str(104))) == "mydata", "symbol field");
    d.Expect(d.Text(d.NeedLabel(page, str(105))) == ".text", "section field");
    d.Expect(d.Text(d.NeedLabel(page, str(106))) == "4", "alignment field");
    d.SetEditText(file, "");
    d.SetEditText(d.NeedLabel(page, str(104)), "other");
    d.Expect(!Contains(d.Text(d.NeedLabel(page, str(114))), "--image_input"), "no image in the preview");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("Image"), "");
}

TEST_F(LinkerSheet, EditOnAMissingConfigurationFileSaysSoAndOpensNothing) {
  linker->SetAttribute("Config", "$PROJ_DIR$missing.icf");
  std::string before = SubtreeText(host.root);
  std::string message;
  int result = EditLinker(
      [&](UiDriver& d, HWND, HWND page) {
        d.Expect(d.Text(d.NeedLabel(page, str(100))) == "$PROJ_DIR$\\missing.icf", "configuration file field");
        d.Click(d.NeedCaption(page, kEditCaption));
        message = d.AnswerMessageBox(kMessageBoxOk);
      },
      kSheetCancel);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(message, Localized("icf 文件不存在，请重新选择", "The icf file does not exist; please choose it again"));
  EXPECT_TRUE(editor.opened.empty());
  EXPECT_EQ(SubtreeText(host.root), before);
}

TEST_F(LinkerSheet, EditSendsTheConfigurationFileToTheHostWindow) {
  std::string board = dir.Write("board.icf", "define symbol __ICFEDIT_intvec_start__ = 0;\n");
  std::string other = dir.Write("cfg\\other.icf", "\n");
  linker->SetAttribute("Config", "$PROJ_DIR$board.icf");
  int result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    HWND edit = d.NeedCaption(page, kEditCaption);
    d.Click(edit);
    d.WaitUntil([&] { return editor.opened.size() == 1; }, "the host window is asked once");
    // The edit's text is what counts, typed or not applied yet.
    HWND field = d.NeedLabel(page, str(100));
    d.SetEditText(field, other);
    d.Expect(d.Text(field) == "$PROJ_DIR$\\cfg\\other.icf", "typed file in the macro form: " + d.Text(field));
    d.Click(edit);
    d.WaitUntil([&] { return editor.opened.size() == 2; }, "the host window is asked again");
  });
  EXPECT_EQ(editor.opened, (std::vector<std::string>{board, other}));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("Config"), "$PROJ_DIR$cfg\\other.icf");
  ExpectNoMarks();
}

TEST_F(LinkerSheet, ConfigurationFileChosenInTheFileDialog) {
  std::string board = dir.Write("board.icf", "\n");
  int result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    d.Click(d.NeedId(page, IDC_LINK_CONFIG_BROWSE));
    d.AnswerFileDialog(board);
    HWND field = d.NeedLabel(page, str(100));
    d.WaitUntil([&] { return d.Text(field) == "$PROJ_DIR$\\board.icf"; }, "the chosen file in the macro form");
    d.Expect(Contains(d.Text(d.NeedLabel(page, str(114))), "\"--config\" \"" + board + "\""), "preview");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("Config"), "$PROJ_DIR$board.icf");
}

TEST_F(LinkerSheet, ImageFileChosenInTheFileDialog) {
  std::string raw = dir.Write("img\\raw.bin", "raw");
  int result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    d.SetEditText(d.NeedLabel(page, str(104)), "mydata");
    d.Click(d.NeedId(page, IDC_LINK_IMAGE_BROWSE));
    d.AnswerFileDialog(raw);
    HWND file = d.NeedLabel(page, str(103));
    d.WaitUntil([&] { return d.Text(file) == "$PROJ_DIR$\\img\\raw.bin"; }, "the chosen file in the macro form");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("Image"), "--image_input=$PROJ_DIR$img\\raw.bin,mydata,,");
}

TEST_F(LinkerSheet, ExtraLibraryListRoundTrip) {
  linker->SetAttribute("ExtraLibrary", "C:\\l\\a.a;C:\\l\\b.a");
  std::vector<std::string> rows;
  int result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    HWND field = d.NeedLabel(page, str(112));
    d.Expect(d.Text(field) == "C:\\l\\a.a;C:\\l\\b.a", "extra libraries field");
    HWND browse = d.NeedId(page, IDC_LINK_EXTRA_LIB_BROWSE);
    // Unchanged, the list comes back as it went.
    d.Click(browse);
    HWND dialog = d.WaitWindow(str(152));
    HWND list = d.NeedId(dialog, IDC_DIRLIST_LIST);
    // Kept for a check after the sheet has closed: the field's text split at the semicolon, one
    // row for each library.
    rows = Rows(d, list);
    d.Click(d.NeedId(dialog, IDOK));
    d.WaitGone(dialog);
    d.Expect(d.Text(field) == "C:\\l\\a.a;C:\\l\\b.a", "the same list after OK");
    // A new item, typed into the list's editor.
    d.Click(browse);
    dialog = d.WaitWindow(str(152));
    list = d.NeedId(dialog, IDC_DIRLIST_LIST);
    HWND strip = d.NeedId(dialog, IDC_DIRLIST_STRIP);
    RECT client;
    GetClientRect(strip, &client);
    // The buttons are counted from the right edge, 22 pixels each, beginning 88 pixels from it. In
    // a strip 300 pixels wide the button with index 0 covers 212 to 234, and the added 10 puts the
    // click at 222, near its middle.
    int x = client.right - 88 + 22 * kToolNew + 10, y = client.bottom / 2;
    // Without a window manager, a late focus event from the X server can deactivate the new dialog,
    // which ends the edit before the text arrives (an empty new item is dropped): then it is tried
    // again, with the dialog brought back to the front.
    for (int attempt = 0; attempt < 3 && Rows(d, list).size() != 3; ++attempt) {
      if (attempt > 0) {
        SetForegroundWindow(dialog);
        // With TRUE as the last argument the first one is the handle of the control to focus. The
        // dialog moves the focus itself, which also works when the request comes from another
        // thread.
        d.Send(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
      }
      // The click must wait for this: a focus change that is still under way would close the new
      // editor as soon as it opens.
      d.WaitUntil([&] { return FocusOf(dialog) == list; }, "the list has the focus");
      d.Send(strip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
      d.Send(strip, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
      HWND inPlace = nullptr;
      // The editor is a child of the list box. Both its existence and its focus are waited for,
      // since an editor that has yet to get the focus could still lose the text. The handle found
      // is kept for the steps below.
      d.WaitUntil([&] { return (inPlace = FindWindowExA(list, nullptr, "Edit", nullptr)) && FocusOf(dialog) == inPlace; },
                  "the list's editor opens with the focus");
      d.SetEditText(inPlace, "C:\\l\\c.a");
      // Posted, so the keys pass through the message queue as real ones do. In the key-up message
      // 0xC0000001 means a repeat count of 1 with the two top bits set: the key was down before
      // and is now being released.
      PostMessageA(inPlace, WM_KEYDOWN, VK_RETURN, 1);
      PostMessageA(inPlace, WM_KEYUP, VK_RETURN, 0xC0000001);
      // Holds for an editor that is hidden as well as for one that is destroyed.
      d.WaitUntil([&] { return !IsWindowVisible(inPlace); }, "the editor closes on Enter");
    }
    // Also the place where three attempts without success end: the loop gives up quietly, and this
    // check reports the rows it found.
    d.Expect(Rows(d, list) == std::vector<std::string>{"C:\\l\\a.a", "C:\\l\\b.a", "C:\\l\\c.a"}, "three rows: " + ::testing::PrintToString(Rows(d, list)));
    d.Click(d.NeedId(dialog, IDOK));
    d.WaitGone(dialog);
    d.Expect(d.Text(field) == "C:\\l\\a.a;C:\\l\\b.a;C:\\l\\c.a", "the new list in the field: " + d.Text(field));
    d.Expect(Contains(d.Text(d.NeedLabel(page, str(114))), "\"C:\\l\\c.a\""), "the new library in the preview");
  });
  EXPECT_EQ(rows, (std::vector<std::string>{"C:\\l\\a.a", "C:\\l\\b.a"}));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("ExtraLibrary"), "C:\\l\\a.a;C:\\l\\b.a;C:\\l\\c.a");
}

TEST_F(LinkerSheet, DefaultRestoresTheDefaultRecord) {
  // All 15 values differ from the default record checked at the end, so Default has to write each
  // attribute; one it skipped would keep its value from here and show up in the comparison.
  const char* const changed[][2] = {
      {"Config", "$PROJ_DIR$x.icf"}, {"Entry", ""},  {"Semihosting", ""},   {"Define", "A=1"},
      {"KeepSymbol", "k"},           {"Image", "--image_input=$PROJ_DIR$d.bin,s,t,4"},
      {"DebugRelease", "--strip"},   {"EnableRemark", "--remarks"}, {"WarAsErr", "--warnings_are_errors"},
      {"AutoLibrary", "--no_library_search"}, {"UseCmd", "--x"}, {"ExtraLibrary", "C:\\l.a"},
      {"ConfigDefine", "S=1"}, {"Map", "1"}, {"Log", "initialization,modules,sections,veneers"}};
  for (const auto& a : changed) linker->SetAttribute(a[0], a[1]);
  int result = EditLinker([&](UiDriver& d, HWND sheet, HWND page) {
    HWND entry = d.NeedId(page, IDC_LINK_ENTRY);
    // This shows that the sheet took the changed values on opening, so the enabled entry below is
    // the work of Default.
    d.Expect(!IsWindowEnabled(entry), "an empty entry opens disabled");
    d.PressButton(sheet, kSheetDefault);
    d.Expect(d.Send(d.NeedId(page, IDC_LINK_ENTRY_KIND), CB_GETCURSEL) == 0, "entry symbol chosen");
    d.Expect(IsWindowEnabled(entry) && d.Text(entry) == "__iar_program_start", "the default entry");
    std::string config = d.Text(d.NeedLabel(page, str(100)));
    // The field shows the file below the toolkit root, which varies, so the end of the path is
    // checked. The attribute stores ARM\CONFIG\generic.icf without the root.
    d.Expect(Contains(config, "\\CONFIG\\generic.icf"), "the default configuration file: " + config);
    // The automatic library box works the other way round from its option: an empty AutoLibrary
    // shows checked, and --no_library_search is what clears it. For the other three boxes a
    // checked box goes with a stored option.
    const struct {
      int id;
      int checked;
    } boxes[] = {{IDC_LINK_AUTO_LIBRARY, 1}, {IDC_LINK_WARN_AS_ERROR, 0}, {IDC_LINK_REMARKS, 0},
                 {IDC_LINK_SEMIHOSTING, 1}};
    for (const auto& b : boxes) d.Expect(d.Check(d.NeedId(page, b.id)) == b.checked, "box " + std::to_string(b.id));
    // The numbers are caption ids; each field is found through the label in front of it.
    for (unsigned label : {102u, 103u, 104u, 105u, 106u, 107u, 108u, 112u, 113u})
      d.Expect(d.Text(d.NeedLabel(page, str(label))).empty(), "empty field " + std::string(str(label)));
  });
  EXPECT_EQ(result, 1);
  // The whole section is compared as one text, names and order included, so an attribute added or
  // dropped by Default fails too.
  EXPECT_EQ(AttributeText(linker),
            "Config=ARM\\CONFIG\\generic.icf;Entry=__iar_program_start;Semihosting=--semihosting;Define=;"
            "KeepSymbol=;Image=;DebugRelease=;EnableRemark=;WarAsErr=;AutoLibrary=;UseCmd=;ExtraLibrary=;"
            "ConfigDefine=;Map=;Log=;");
  ExpectNoMarks();
}

TEST_F(LinkerSheet, AnEntryOnlyChangeUpdatesTheConfigurationWithoutMarks) {
  int result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    d.SetEditText(d.NeedId(page, IDC_LINK_ENTRY), "Reset_Handler");
    d.Expect(Contains(d.Text(d.NeedLabel(page, str(114))), "\"--entry\" \"Reset_Handler\""), "preview");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("Entry"), "Reset_Handler");
  ExpectNoMarks();
  std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
  // One commit gives two updates: the changed section first, then the configuration that contains
  // it.
  ASSERT_EQ(updates.size(), 2u) << ::testing::PrintToString(CallNames());
  EXPECT_EQ(updates[0].element, linker);
  EXPECT_EQ(updates[1].element, config);
}

TEST_F(LinkerSheet, EntryComboTurnsTheEntryOffAndBack) {
  int result = EditLinker([&](UiDriver& d, HWND, HWND page) {
    HWND kind = d.NeedId(page, IDC_LINK_ENTRY_KIND), entry = d.NeedId(page, IDC_LINK_ENTRY);
    HWND preview = d.NeedLabel(page, str(114));
    d.SelectCombo(kind, 1);
    d.Expect(!IsWindowEnabled(entry) && d.Text(entry).empty(), "the entry edit off and empty");
    d.Expect(!Contains(d.Text(preview), "--entry"), "no entry in the preview");
    d.SelectCombo(kind, 0);
    d.Expect(IsWindowEnabled(entry) && d.Text(entry) == "__iar_program_start", "the entry back");
    // Switched off once more, so the sheet closes in a state that differs from the one it opened
    // with and OK has an empty entry to store.
    d.SelectCombo(kind, 1);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Attr("Entry"), "");
}

// Hand-written attributes of any size and shape: the page opens and shows them, and nothing reaches
// the tree unless the user changes something.
TEST_F(LinkerSheet, HandWrittenAttributesOpenAndStayUnlessApplied) {
  std::string absolute = dir / "cfg\\x.icf";  // shown in the macro form, stored as written
  const std::string huge(200000, 'k');
  std::string lines, words;
  for (int i = 0; i < 20000; ++i) lines += "SYMBOL_" + std::to_string(i) + "=1\r\n";
  for (int i = 0; i < 20000; ++i) words += "--opt" + std::to_string(i) + " ";
  const char* const values[][2] = {{"Config", absolute.c_str()},
                                   {"KeepSymbol", huge.c_str()},
                                   {"Image", "--image_input=,,,,,,,,,"},
                                   {"Define", "A=1\nB=2\r\n\r\n"},
                                   {"ConfigDefine", lines.c_str()},
                                   {"UseCmd", words.c_str()},
                                   {"AutoLibrary", "hand-written"},
                                   {"ExtraLibrary", ";;;"}};
  for (const auto& v : values) linker->SetAttribute(v[0], v[1]);
  linker->SetAttribute("Extra", "kept");
  std::string before = SubtreeText(host.root);
  for (int finish : {kSheetOk, kSheetCancel}) {
    int result = EditLinker(
        [&](UiDriver& d, HWND, HWND page) {
          d.Expect(d.Text(d.NeedLabel(page, str(102))) == ShownText(huge), "the keep list's start shows, cut");
          d.Expect(d.Text(d.NeedLabel(page, str(100))) == "$PROJ_DIR$\\cfg\\x.icf", "macro form shown");
          d.Expect(d.Text(d.NeedLabel(page, str(113))) == ShownText(words), "the option list's start shows, cut");
          d.Expect(d.Check(d.NeedId(page, IDC_LINK_AUTO_LIBRARY)) == 0, "a hand-written option shows clear");
        },
        finish);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(host.calls.empty()) << ::testing::PrintToString(CallNames());
    EXPECT_EQ(SubtreeText(host.root), before);
  }
}

}  // namespace
