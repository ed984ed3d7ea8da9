#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "SheetFixture.h"
#include "project/Language.h"
#include "support/MessageBoxResponder.h"

namespace {

// The assembler's and the file page's captions in the language of the build.
const std::string kAsmCaption = Localized("汇编", "ASM");
const std::string kPropertiesCaption = Localized("属性", "Properties");
const int kIncludeBox = 1121;

RECT ChildRect(HWND parent, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST_F(SheetTest, ConfigurationSheetShowsItsTabsButtonsAndStartsOnTheGeneralPage) {
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    d.Expect(d.TabCaptions(sheet) ==
                 std::vector<std::string>{Localized("设备", "Cpu"), Localized("通用", "General"),
                                          Localized("输出", "Output"), Localized("列表", "List"),
                                          Localized("用户", "User"), "C\\C++", kAsmCaption,
                                          Localized("链接", "Link"), Localized("调试", "Debug")},
             "tab captions in order");
    HWND tab = reinterpret_cast<HWND>(d.Send(sheet, PSM_GETTABCONTROL));
    d.Expect(d.Send(tab, TCM_GETCURSEL) == 1, "the general page is the start page");
    d.Expect(d.Text(GetDlgItem(sheet, IDOK)) == Localized("确定(&O)", "&OK"), "OK caption");
    d.Expect(d.Text(GetDlgItem(sheet, IDCANCEL)) == Localized("取消(&C)", "&Cancel"), "Cancel caption");
    d.Expect(d.Text(GetDlgItem(sheet, kSheetApply)) == Localized("应用(&A)", "&Apply"), "Apply caption");
    HWND defaults = d.NeedId(sheet, kSheetDefault);
    d.Expect(d.Text(defaults) == Localized("默认值(&D)", "&Default"), "Default caption");
    RECT ok = ChildRect(sheet, GetDlgItem(sheet, IDOK)), def = ChildRect(sheet, defaults);
    d.Expect(def.right == ok.left - 80 && def.top == ok.top, "Default sits 80 px left of OK");
    d.Expect(def.right - def.left == ok.right - ok.left && def.bottom - def.top == ok.bottom - ok.top,
             "Default has OK's size");
    d.Expect(d.Send(defaults, WM_GETFONT) == d.Send(sheet, WM_GETFONT), "Default in the sheet's font");
    // Escape in the sheet does not close it.
    HWND focus = d.CurrentPage(sheet);
    PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageA(sheet, WM_KEYDOWN, VK_ESCAPE, 0);
    Sleep(200);
    d.Expect(IsWindowVisible(sheet) != 0, "Escape leaves the sheet open");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
}

TEST_F(SheetTest, OkWithoutChangesWritesNothing) {
  std::string before = SubtreeText(host.root);
  int result = Edit(host.root, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    for (int tab = 0; tab < 9; ++tab) d.SelectTab(sheet, tab);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(host.calls.empty()) << ::testing::PrintToString(CallNames());
  EXPECT_EQ(SubtreeText(host.root), before);
}

TEST_F(SheetTest, ApplyThenCancelKeepsTheCommitButReportsNoChange) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(ElementTitle(kFileTitle, "main.c"));
    HWND box = d.NeedId(d.CurrentPage(sheet), kIncludeBox);
    d.Expect(d.Check(box) == 2, "a file without its own setting is as the parent");
    d.Click(box);  // indeterminate -> unchecked
    d.PressButton(sheet, kSheetApply);
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  CXmlElement* child = file->FirstChild("FileConfig");
  ASSERT_NE(child, nullptr);
  EXPECT_STREQ(child->Attribute("incBuild"), "0");
  EXPECT_EQ(file->Attribute("cModify"), nullptr);
  EXPECT_EQ(file->Attribute("asModify"), nullptr);
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "1");
  EXPECT_NE(file->FirstChild("IAR_CParam"), nullptr);
}

TEST_F(SheetTest, UncheckedAndOkLeavesTheFileExcluded) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    d.Click(d.NeedId(d.CurrentPage(sheet), kIncludeBox));
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  CXmlElement* child = file->FirstChild("FileConfig");
  ASSERT_NE(child, nullptr);
  EXPECT_STREQ(child->Attribute("Name"), "Debug");
  EXPECT_STREQ(child->Attribute("incBuild"), "0");
  // Only the inclusion changed: no compiler or assembler mark.
  EXPECT_EQ(file->Attribute("cModify"), nullptr);
  EXPECT_EQ(file->Attribute("asModify"), nullptr);
}

TEST_F(SheetTest, CancelRemovesTheTemporaryFileConfig) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  std::string before = SubtreeText(host.root);
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(SubtreeText(host.root), before);
  EXPECT_EQ(CallNames(), (std::vector<std::string>{"HostAddElement FileConfig", "HostUpdateElement ",
                                                   "HostRemoveElement FileConfig"}));
}

TEST_F(SheetTest, DefaultOnTheFilePageMakesTheFileFollowItsParent) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  AddNode(file, "FileConfig", {{"Name", "Debug"}, {"incBuild", "1"}});
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    HWND box = d.NeedId(d.CurrentPage(sheet), kIncludeBox);
    d.Expect(d.Check(box) == 1, "built");
    d.Click(d.NeedId(sheet, kSheetDefault));
    d.Expect(d.Check(box) == 2, "Default shows as the parent");
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(file->FirstChild("FileConfig"), nullptr);
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "0");
}

TEST_F(SheetTest, DefaultRecordsAndInclusionAsTheParentDropTheOverride) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  // An override whose values are the defaults, as the sheet writes it.
  CXmlElement* section = AddNode(file, "IAR_CParam", {{"Name", "Debug"}});
  CXmlElement* defaults = config->FirstChild("IAR_CParam");
  ASSERT_NE(defaults, nullptr);
  std::string state3;
  for (XmlAttribute* a = defaults->FirstAttribute(); a; a = defaults->NextAttribute(a))
    section->SetAttribute(a->name.CStr(), a->value.CStr());
  section->SetAttribute("Name", "Debug");
  file->SetAttribute("LocalConfigure", "1");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(file->FirstChild("IAR_CParam"), nullptr);
  EXPECT_EQ(file->FirstChild("FileConfig"), nullptr);
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "0");
}

TEST_F(SheetTest, GroupHasThreeTabsAndOnlyItsInclusionIsLive) {
  CXmlElement* group = host.AddGroup(host.Files(), "drivers");
  int result = Edit(group, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(ElementTitle(kGroupTitle, "drivers"));
    d.Expect(d.TabCaptions(sheet) == std::vector<std::string>{kPropertiesCaption, "C\\C++", kAsmCaption}, "group tabs");
    HWND page = d.CurrentPage(sheet);
    for (int id : {1025, 1008, 1027, 1028}) d.Expect(!IsWindowEnabled(d.NeedId(page, id)), "disabled field");
    // Path, size and time mean nothing for a group: neither they nor their labels show.
    for (int id : {1025, 1027, 1028}) {
      HWND field = d.NeedId(page, id);
      d.Expect(!IsWindowVisible(field) && !IsWindowVisible(GetWindow(field, GW_HWNDPREV)), "hidden field and label");
    }
    d.Expect(IsWindowVisible(d.NeedId(page, 1008)) != 0, "the type field stays");
    d.Expect(IsWindowEnabled(d.NeedId(page, kIncludeBox)) != 0, "the box is live");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(group->FirstChild("FilterConfig"), nullptr);
}

TEST_F(SheetTest, FilePageShowsPathTypeSizeAndTimeBesideTheirLabels) {
  CXmlElement* file = AddFile(host.Files(), "src\\main.cpp");
  Edit(file, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    d.Expect(d.TabCaptions(sheet) == std::vector<std::string>{kPropertiesCaption, "C\\C++"}, "file tabs");
    HWND page = d.CurrentPage(sheet);
    d.Expect(d.NeedLabel(page, Localized("路径:", "Path:")) == d.NeedId(page, 1025), "path after its label");
    d.Expect(d.NeedLabel(page, Localized("文件类型:", "File type:")) == d.NeedId(page, 1008), "type after its label");
    d.Expect(d.NeedLabel(page, Localized("大小:", "Size:")) == d.NeedId(page, 1027), "size after its label");
    d.Expect(d.NeedLabel(page, Localized("最后修改:", "Last modified:")) == d.NeedId(page, 1028), "time after its label");
    d.Expect(_stricmp(d.Text(d.NeedId(page, 1025)).c_str(), (dir / "src\\main.cpp").c_str()) == 0,
             "resolved path: " + d.Text(d.NeedId(page, 1025)));
    d.Expect(d.Send(d.NeedId(page, 1008), CB_GETCURSEL) == 2, "C++ source");
    d.Expect(d.Text(d.NeedId(page, 1027)) == "7 Bytes", "size text " + d.Text(d.NeedId(page, 1027)));
    std::string time = d.Text(d.NeedId(page, 1028));
    d.Expect(time.size() == 20 && time[4] == '-' && time.substr(10, 2) == "  " && time[14] == ':', "time " + time);
    LONG style = GetWindowLongA(d.NeedId(page, kIncludeBox), GWL_STYLE) & 0x0F;
    d.Expect(style == BS_AUTO3STATE, "an automatic three-state box");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
}

TEST_F(SheetTest, MissingFileLeavesItsFieldsEmpty) {
  CXmlElement* file = AddFile(host.Files(), "gone.s", false);
  std::string longName(100000, 'n');
  file->SetAttribute("Description", longName.c_str());
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    d.Expect(d.TabCaptions(sheet) == std::vector<std::string>{kPropertiesCaption, kAsmCaption}, "assembler file tabs");
    HWND page = d.CurrentPage(sheet);
    for (int id : {1025, 1027, 1028}) d.Expect(d.Text(d.NeedId(page, id)).empty(), "empty field");
    d.Expect(d.Send(d.NeedId(page, 1008), CB_GETCURSEL) == 1, "assembler file");
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 0);
}

TEST_F(SheetTest, HeaderAndOtherFilesOpenNothing) {
  CXmlElement* header = AddFile(host.Files(), "main.h");
  CXmlElement* text = AddFile(host.Files(), "notes.txt");
  CXmlElement* untyped = AddNode(host.Files(), "File", {{"RelativePath", "x.c"}});
  for (CXmlElement* e : {header, text, untyped}) {
    std::string before = SubtreeText(host.root);
    host.ClearCalls();
    EXPECT_EQ(host.plugin->EditSettings(e), 0);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(SubtreeText(host.root), before);
  }
}

TEST_F(SheetTest, ProjectWithoutGeneralSectionIsReportedCorrupt) {
  CXmlElement* general = config->FirstChild("IAR_GENERAL");
  config->RemoveChild(general);
  delete general;
  MessageBoxResponder responder(kMessageBoxOk);
  EXPECT_EQ(host.plugin->EditSettings(host.root), -1);
  EXPECT_EQ(responder.First().text, Localized("该工程不是iar-arm的工程，或工程文件已损坏！！",
                                              "This is not a iar-arm project. or the project is corrupt."));
}

TEST_F(SheetTest, NoActiveConfigurationIsReported) {
  host.NewProject();
  host.plugin->SetActiveConfiguration(host.root, "Debug");
  CXmlElement* file = host.AddFile(host.Files(), "a.c");
  MessageBoxResponder responder(kMessageBoxOk);
  EXPECT_EQ(host.plugin->EditSettings(file), 0);
  EXPECT_EQ(responder.First().text,
            Localized("不存在可用的工程配置。\r\n请在工具栏的 【选择目标配置】列表框的 <new...> 中新建",
                      "There is no project configuration to use.\r\nCreate one with <new...> in the toolbar's [Select Target Configuration] list"));
  EXPECT_EQ(host.plugin->EditSettings(nullptr), 0);
}

// Broken trees still open; nothing is written unless the user applies.
TEST_F(SheetTest, BrokenSectionsStillOpenAndWriteNothingOnCancel) {
  CXmlElement* cparam = config->FirstChild("IAR_CParam");
  config->RemoveChild(cparam);
  delete cparam;
  config->FirstChild("IAR_AsmParam")->SetAttribute("state_3", std::string(5000, '1').c_str());
  config->FirstChild("IAR_Linker")->SetAttribute("Config", std::string(200000, 'c').c_str());
  CXmlElement* file = AddFile(host.Files(), "main.c");
  AddNode(file, "IAR_CParam", {{"Name", "Debug"}, {"state_3", ""}});
  CXmlElement* other = AddFile(host.Files(), "b.c");
  AddNode(other, "IAR_CParam", {{"Name", "Debug"}, {"state_3", std::string(3000, '0').c_str()}});
  AddNode(other, "FileConfig", {{"Name", "Debug"}, {"incBuild", "7"}});
  const struct {
    CXmlElement* element;
    std::string title;
    int tabs;
  } cases[] = {{host.root, kConfigurationTitle, 9}, {file, kFileTitle, 2}, {other, kFileTitle, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    std::string before = SubtreeText(host.root);
    int result = Edit(c.element, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(c.title);
      for (int tab = 0; tab < c.tabs; ++tab) d.SelectTab(sheet, tab);
      d.PressButton(sheet, kSheetCancel);
      d.WaitGone(sheet);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(SubtreeText(host.root), before);
  }
}

}  // namespace

namespace {

TEST_F(SheetTest, ACompilerChangeOfAFileMarksItForTheCompiler) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    d.SelectTab(sheet, 1);
    d.SelectCombo(d.NeedId(d.CurrentPage(sheet), 1011), 0);  // optimisation: its first item
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(result, 1);
  EXPECT_STREQ(file->Attribute("cModify"), "1");
  EXPECT_EQ(file->Attribute("asModify"), nullptr);
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "1");
  CXmlElement* section = file->FirstChild("IAR_CParam");
  ASSERT_NE(section, nullptr);
  EXPECT_STREQ(section->Attribute("Name"), "Debug");
  // The override keeps its own optimisation now; the temporary FileConfig is gone.
  std::string mask = section->Attribute("state_3");
  ASSERT_EQ(mask.size(), 12u);
  EXPECT_NE(mask[11], '1');
  EXPECT_EQ(file->FirstChild("FileConfig"), nullptr);
}

}  // namespace

namespace {

// Refuses every control of the pages created after the first one: a page whose controls cannot be made.
int g_pagesCreated = 0;
int g_controlsRefused = 0;
bool IsDialogClass(LPCSTR name) { return IS_INTRESOURCE(name) && LOWORD(reinterpret_cast<ULONG_PTR>(name)) == 0x8002; }
LRESULT CALLBACK RefuseControlsOfLaterPages(int code, WPARAM w, LPARAM l) {
  if (code == HCBT_CREATEWND) {
    const CBT_CREATEWNDA* create = reinterpret_cast<const CBT_CREATEWNDA*>(l);
    const CREATESTRUCTA* cs = create ? create->lpcs : nullptr;
    if (cs && (cs->style & WS_CHILD) && IsDialogClass(cs->lpszClass)) {
      ++g_pagesCreated;
    } else if (cs && (cs->style & WS_CHILD) && g_pagesCreated > 1 && cs->hwndParent &&
               GetWindowLongPtrA(cs->hwndParent, GWL_STYLE) & WS_CHILD) {
      char parentClass[16] = "";
      GetClassNameA(cs->hwndParent, parentClass, sizeof parentClass);
      if (strcmp(parentClass, "#32770") == 0) {
        ++g_controlsRefused;
        return 1;
      }
    }
  }
  return CallNextHookEx(nullptr, code, w, l);
}

TEST_F(SheetTest, APageWhoseControlsCannotBeCreatedLeavesTheSheetWorking) {
  CXmlElement* file = AddFile(host.Files(), "main.c");
  g_pagesCreated = g_controlsRefused = 0;
  HHOOK hook = SetWindowsHookExA(WH_CBT, RefuseControlsOfLaterPages, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  int result = Edit(file, [](UiDriver& d) {
    HWND sheet = d.WaitWindow(kFileTitle);
    HWND first = d.CurrentPage(sheet);
    d.SelectTab(sheet, 1);  // the C/C++ page without its controls
    d.Expect(d.CurrentPage(sheet) != first, "the C/C++ page shows");
    d.SelectTab(sheet, 0);
    d.Expect(IsWindow(first) != 0, "the file page lives on");
    d.Click(d.NeedId(first, kIncludeBox));
    d.PressButton(sheet, kSheetOk);
    d.WaitGone(sheet);
  });
  UnhookWindowsHookEx(hook);
  EXPECT_GE(g_controlsRefused, 1) << "no control of the second page was refused";
  EXPECT_EQ(result, 1);
  ASSERT_NE(file->FirstChild("FileConfig"), nullptr);
  EXPECT_STREQ(file->FirstChild("FileConfig")->Attribute("incBuild"), "0");
}

}  // namespace

namespace {

// The host's main window (HostContext field 0) owns the sheet; without one, the active window does.
TEST_F(SheetTest, TheHostWindowOwnsTheSheet) {
  HWND main = CreateWindowExA(0, "STATIC", "host main window", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(main, nullptr);
  host.context.mainWindow = main;
  ASSERT_EQ(host.plugin->Initialize(&host.context), 1);
  host.plugin->SetActiveConfiguration(host.root, "Debug");
  HWND owner = nullptr;
  Edit(host.root, [&](UiDriver& d) {
    HWND sheet = d.WaitWindow(kConfigurationTitle);
    owner = GetWindow(sheet, GW_OWNER);
    d.PressButton(sheet, kSheetCancel);
    d.WaitGone(sheet);
  });
  EXPECT_EQ(owner, main);
  DestroyWindow(main);
}

// Files whose paths lead nowhere usable: the page shows what it can, nothing is written on Cancel.
TEST_F(SheetTest, FilesWithUnusablePathsStillOpen) {
  dir.Write("folder\\inside.c", "int x;\n");
  const struct {
    const char* name;
    std::string relativePath;
  } cases[] = {
      {"very long", std::string(100000, 'a') + ".c"},
      {"long macro chain", [] {
         std::string p;
         for (int i = 0; i < 5000; ++i) p += "$PROJ_DIR$\\";
         return p + "x.c";
       }()},
      {"empty", ""},
      {"a folder", "folder"},
      {"wildcards", "src\\*.c"},
      {"double-byte tail", std::string("src\\\xd6\xd0")},
      {"cut double-byte", std::string("src\\\xd6")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CXmlElement* file = AddNode(host.Files(), "File", {{"RelativePath", c.relativePath.c_str()}, {"FileType", "1"}});
    std::string before = SubtreeText(host.root);
    std::string shownPath;
    int result = Edit(file, [&](UiDriver& d) {
      HWND sheet = d.WaitWindow(kFileTitle);
      HWND page = d.CurrentPage(sheet);
      shownPath = d.Text(d.NeedId(page, 1025));
      d.Expect(d.Text(d.NeedId(page, 1027)).empty() || c.relativePath == "folder", "no size for nothing found");
      d.SelectTab(sheet, 1);
      d.PressButton(sheet, kSheetCancel);
      d.WaitGone(sheet);
    });
    EXPECT_EQ(result, 0);
    EXPECT_LT(shownPath.size(), 4096u);
    EXPECT_EQ(SubtreeText(host.root), before);
  }
}

}  // namespace
