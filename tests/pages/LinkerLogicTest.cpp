#include <gtest/gtest.h>

#include <string>

#include "ProjectFixture.h"
#include "settings/SectionFields.h"
#include "support/TempDir.h"
#include "toolchain/Captions.h"
#include "ui/pages/LinkerLogic.h"
#include "ui/sheet/SheetRecords.h"

class LinkerPageLogic : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    WriteToolkitFile("ARM\\CONFIG\\generic.icf");
    WriteToolkitFile("ARM\\data\\img.bin");
  }
  LinkerRecord record = DefaultLinker();
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(LinkerPageLogic, DefaultRecordShowsEveryFieldAndChangesNothing) {
  LinkerLogic logic(record);
  LinkerView v = logic.Show();
  EXPECT_EQ(v.config, "$TOOLKIT_DIR$\\CONFIG\\generic.icf");
  EXPECT_EQ(v.entryItem, kLinkEntrySymbolItem);
  EXPECT_TRUE(v.entryEnabled);
  EXPECT_EQ(v.entry, "__iar_program_start");
  const bool boxes[kLinkBoxCount] = {true, false, false, true};
  for (int i = 0; i < kLinkBoxCount; ++i) EXPECT_EQ(v.box[i], boxes[i]) << "box " << i;
  EXPECT_EQ(v.image.file + v.image.symbol + v.image.section + v.image.alignment, "");
  EXPECT_EQ(v.keep + v.define + v.configDefine + v.extraLibrary + v.useCmd, "");
  EXPECT_EQ(logic.Preview(), R"( "--config" "C:\EW\ARM\CONFIG\generic.icf" "--entry" "__iar_program_start")"
                             R"( "--semihosting")");
  EXPECT_TRUE(SameRecord(record, DefaultLinker()));
  EXPECT_EQ(record.Config, "ARM\\CONFIG\\generic.icf");  // shown in the macro form, stored as it was
}

TEST_F(LinkerPageLogic, EachListShowsItsOwnAttribute) {
  record.Define = "A=1\r\nB=2";
  record.ConfigDefine = "HEAP=0x100";
  record.KeepSymbol = "vectors";
  record.ExtraLibrary = "C:\\l\\a.a;C:\\l\\b.a";
  record.UseCmd = "--cpp_init_routine x";
  LinkerRecord before = record;
  LinkerView v = LinkerLogic(record).Show();
  EXPECT_EQ(v.define, "A=1\r\nB=2");
  EXPECT_EQ(v.configDefine, "HEAP=0x100");
  EXPECT_EQ(v.keep, "vectors");
  EXPECT_EQ(v.extraLibrary, "C:\\l\\a.a;C:\\l\\b.a");
  EXPECT_EQ(v.useCmd, "--cpp_init_routine x");
  EXPECT_TRUE(SameRecord(record, before));

  const struct {
    LinkerText field;
    std::string LinkerRecord::*member;
  } edits[] = {{kLinkKeep, &LinkerRecord::KeepSymbol}, {kLinkConfigDefine, &LinkerRecord::ConfigDefine},
               {kLinkDefine, &LinkerRecord::Define},   {kLinkExtraLibrary, &LinkerRecord::ExtraLibrary},
               {kLinkUseCmd, &LinkerRecord::UseCmd},   {kLinkEntry, &LinkerRecord::Entry}};
  for (const auto& e : edits) {
    LinkerRecord r = DefaultLinker();
    LinkerLogic(r).SetText(e.field, "typed\r\ntext");
    EXPECT_EQ(r.*e.member, "typed\r\ntext") << e.field;
    r.*e.member = DefaultLinker().*e.member;
    EXPECT_TRUE(SameRecord(r, DefaultLinker())) << "only its own attribute, field " << e.field;
  }
}

TEST_F(LinkerPageLogic, BoxesReadAndStoreTheirOptions) {
  const struct {
    int box;
    const char* value;
    bool checked;
  } shown[] = {
      {kLinkAutoLibrary, "", true},           {kLinkAutoLibrary, "--no_library_search", false},
      {kLinkWarAsErr, "", false},             {kLinkWarAsErr, "--warnings_are_errors", true},
      {kLinkEnableRemark, "--remarks", true}, {kLinkSemihosting, "", false},
      {kLinkSemihosting, "hand-written", true},
  };
  for (const auto& c : shown) {
    LinkerRecord r = DefaultLinker();
    r.*LinkerBoxTable(c.box).member = c.value;
    EXPECT_EQ(LinkerLogic(r).Show().box[c.box], c.checked) << "box " << c.box << " " << c.value;
  }
  const struct {
    int box;
    bool checked;
    const char* value;
    const char* option;  // in the preview
  } clicked[] = {
      {kLinkAutoLibrary, false, "--no_library_search", "\"--no_library_search\""},
      {kLinkAutoLibrary, true, "", nullptr},
      {kLinkWarAsErr, true, "--warnings_are_errors", "\"--warnings_are_errors\""},
      {kLinkEnableRemark, true, "--remarks", "\"--remarks\""},
      {kLinkSemihosting, false, "", nullptr},
      {kLinkSemihosting, true, "--semihosting", "\"--semihosting\""},
  };
  for (const auto& c : clicked) {
    LinkerRecord r = DefaultLinker();
    r.*LinkerBoxTable(c.box).member = "before";
    LinkerLogic logic(r);
    logic.BoxClicked(c.box, c.checked);
    EXPECT_EQ(r.*LinkerBoxTable(c.box).member, c.value) << "box " << c.box;
    EXPECT_FALSE(Has(logic.Preview(), "before"));
    if (c.option) {
      EXPECT_TRUE(Has(logic.Preview(), c.option)) << logic.Preview();
    }
  }
}

TEST_F(LinkerPageLogic, EntryComboSwitchesTheEntryOffAndBack) {
  LinkerLogic logic(record);
  EXPECT_EQ(LinkerLogic::EntryItems(), (std::vector<std::string>{str(115), str(116)}));
  EXPECT_EQ(logic.EntryChosen(kLinkEntryByApplicationItem), "");
  EXPECT_EQ(record.Entry, "");
  EXPECT_FALSE(Has(logic.Preview(), "--entry"));
  LinkerView v = logic.Show();
  EXPECT_EQ(v.entryItem, kLinkEntryByApplicationItem);
  EXPECT_FALSE(v.entryEnabled);
  EXPECT_EQ(logic.EntryChosen(kLinkEntrySymbolItem), "__iar_program_start");
  EXPECT_TRUE(Has(logic.Preview(), R"("--entry" "__iar_program_start")"));
  record.Entry = "Reset_Handler";
  EXPECT_EQ(logic.EntryChosen(-1), "Reset_Handler");  // no item: nothing changes
  EXPECT_EQ(logic.EntryChosen(7), "Reset_Handler");
}

TEST_F(LinkerPageLogic, RawImageComposedFromItsFourFieldsOrEmptied) {
  const struct {
    ImageInput typed;
    const char* fileShown;
    const char* image;
  } cases[] = {
      // An existing file by any name comes back in the macro form.
      {{"C:\\EW\\ARM\\data\\img.bin", "", "", ""}, "$TOOLKIT_DIR$\\data\\img.bin",
       "--image_input=$TOOLKIT_DIR$\\data\\img.bin,,,"},
      {{"ARM\\data\\img.bin", "mydata", ".text", "4"}, "$TOOLKIT_DIR$\\data\\img.bin",
       "--image_input=$TOOLKIT_DIR$\\data\\img.bin,mydata,.text,4"},
      {{"$TOOLKIT_DIR$\\data\\img.bin", "s", "", ""}, "$TOOLKIT_DIR$\\data\\img.bin",
       "--image_input=$TOOLKIT_DIR$\\data\\img.bin,s,,"},
      // A missing one is kept in the macro form of what was typed.
      {{"C:\\P\\bin\\data.bin", "", "", ""}, "$PROJ_DIR$bin\\data.bin", "--image_input=$PROJ_DIR$bin\\data.bin,,,"},
      {{"data.bin", "", "", "8"}, "data.bin", "--image_input=data.bin,,,8"},
      {{"C:\\EW\\a,b.bin", "s", ".sec", "8"}, "$EW_DIR$a,b.bin", "--image_input=$EW_DIR$a,b.bin,s,.sec,8"},
      // No file, no image: whatever the other fields hold.
      {{"", "mydata", ".text", "4"}, "", ""},
      {{"", "", "", ""}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.file + "|" + c.typed.symbol);
    LinkerRecord r = DefaultLinker();
    r.Image = "--image_input=old,x,y,z";
    LinkerLogic logic(r);
    EXPECT_EQ(logic.ImageEdited(c.typed), c.fileShown);
    EXPECT_EQ(r.Image, c.image);
    if (r.Image.empty()) {
      EXPECT_FALSE(Has(logic.Preview(), "--image_input"));
      continue;
    }
    // Reopened, the four fields come back as they were typed (the file in the macro form).
    ImageInput shown = logic.Show().image;
    EXPECT_EQ(shown.file, c.fileShown);
    EXPECT_EQ(shown.symbol, c.typed.symbol);
    EXPECT_EQ(shown.section, c.typed.section);
    EXPECT_EQ(shown.alignment, c.typed.alignment);
  }
  // The existing image reaches the preview by its full path.
  LinkerLogic logic(record);
  logic.ImageEdited({"ARM\\data\\img.bin", "mydata", ".text", "4"});
  EXPECT_TRUE(Has(logic.Preview(), R"("--image_input=C:\EW\ARM\data\img.bin,mydata,.text,4")")) << logic.Preview();
}

TEST_F(LinkerPageLogic, ConfigurationFileInTheMacroForm) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"C:\\EW\\ARM\\config\\x.icf", "$TOOLKIT_DIR$\\config\\x.icf"},
      {"ARM\\CONFIG\\generic.icf", "$TOOLKIT_DIR$\\CONFIG\\generic.icf"},
      {"C:\\P\\cfg\\board.icf", "$PROJ_DIR$cfg\\board.icf"},
      {"$PROJ_DIR$cfg\\board.icf", "$PROJ_DIR$cfg\\board.icf"},
      {"D:\\other\\x.icf", "D:\\other\\x.icf"},
      {"", ""},
  };
  for (const auto& c : cases) {
    LinkerRecord r = DefaultLinker();
    EXPECT_EQ(LinkerLogic(r).ConfigEdited(c.typed), c.stored) << c.typed;
    EXPECT_EQ(r.Config, c.stored);
  }
  EXPECT_EQ(LinkerLogic(record).ConfigBrowseStart(), "C:\\EW\\ARM\\CONFIG\\generic.icf");
  record.Config = "$PROJ_DIR$missing.icf";
  EXPECT_EQ(LinkerLogic(record).ConfigBrowseStart(), "");
}

TEST_F(LinkerPageLogic, EditOpensOnlyAnExistingFile) {
  TempDir dir;
  std::string icf = dir.Write("board.icf", "define symbol x = 0;\n");
  SetProjectDir(dir.path());
  const struct {
    std::string text, opened;
  } cases[] = {
      {"$TOOLKIT_DIR$\\CONFIG\\generic.icf", "C:\\EW\\ARM\\CONFIG\\generic.icf"},
      {"ARM\\CONFIG\\generic.icf", "C:\\EW\\ARM\\CONFIG\\generic.icf"},
      {"$PROJ_DIR$board.icf", icf},
      {icf, icf},
      {"$PROJ_DIR$missing.icf", ""},
      {"$TOOLKIT_DIR$\\CONFIG", ""},  // a folder is no file to edit
      {"", ""},
      {std::string(5000, 'c'), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LinkerLogic::ConfigFileToEdit(c.text), c.opened) << c.text.substr(0, 60);
}

TEST_F(LinkerPageLogic, ImageDialogStartsAtTheExpandedFile) {
  EXPECT_EQ(LinkerLogic::ImageBrowseStart(""), "");
  EXPECT_EQ(LinkerLogic::ImageBrowseStart("$PROJ_DIR$bin\\img.bin"), "C:\\P\\bin\\img.bin");
  EXPECT_EQ(LinkerLogic::ImageBrowseStart("$TOOLKIT_DIR$\\data\\img.bin"), "C:\\EW\\ARM\\data\\img.bin");
  // Too long for a full path: the expanded text as it is.
  std::string longName = "C:\\" + std::string(400, 'a');
  EXPECT_EQ(LinkerLogic::ImageBrowseStart(longName), longName);
}

TEST_F(LinkerPageLogic, DefaultRestoresEveryAttribute) {
  for (const auto& f : LinkerFields()) record.*f.member = std::string("changed ") + f.name;
  LinkerLogic logic(record);
  logic.Default();
  EXPECT_TRUE(SameRecord(record, DefaultLinker()));
  EXPECT_EQ(record.Map, "");
  EXPECT_EQ(record.Log, "");
  EXPECT_EQ(record.Config, "ARM\\CONFIG\\generic.icf");
  EXPECT_EQ(record.Entry, "__iar_program_start");
  EXPECT_EQ(record.Semihosting, "--semihosting");
}

// Attribute texts of any size and shape open, show and leave the record as it was.
TEST_F(LinkerPageLogic, HandWrittenAttributesOpenAndStayAsTheyAre) {
  const std::string huge(200000, 'c');
  const std::string commas(100000, ',');
  const char* const images[] = {"--image_input=", "--image_input=,,,", "--image_input=f,,", ",,,,,,,,,,,,,,,,,,,",
                                "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx,a,b,c", "--image_input=\xd6\xd0,\xce\xc4,s,4"};
  for (const char* image : images) {
    LinkerRecord r = DefaultLinker();
    r.Image = image;
    LinkerLogic logic(r);
    ImageInput shown = logic.Show().image;
    logic.Preview();
    EXPECT_EQ(r.Image, image);
    if (std::string(image).find("\xd6\xd0") != std::string::npos) {
      EXPECT_EQ(shown.file, "\xd6\xd0");
      EXPECT_EQ(shown.symbol, "\xce\xc4");
    }
  }
  std::string chain;
  for (int i = 0; i < 5000; ++i) chain += "$PROJ_DIR$\\";
  for (const std::string& config : {chain + "x.icf", std::string("cfg\\\xd6"), std::string(300, '\\')}) {
    LinkerRecord c = DefaultLinker();
    c.Config = config;
    LinkerLogic logic(c);
    logic.Show();
    logic.Preview();
    EXPECT_EQ(c.Config, config);
    EXPECT_EQ(LinkerLogic::ConfigFileToEdit(config), "");
    logic.ConfigEdited(config);
    logic.ImageEdited({config, "", "", ""});
  }
  LinkerRecord r = DefaultLinker();
  for (const auto& f : LinkerFields()) r.*f.member = huge;
  r.Image = "--image_input=" + huge + commas;
  LinkerRecord before = r;
  LinkerLogic logic(r);
  LinkerView v = logic.Show();
  EXPECT_EQ(v.keep.size(), huge.size());
  std::string preview = logic.Preview();
  EXPECT_TRUE(SameRecord(r, before));
  EXPECT_FALSE(preview.empty());
}

TEST(LinkerCaret, KeepsItsDistanceFromTheEnd) {
  const struct {
    size_t caret, oldLength, newLength, expected;
  } cases[] = {
      {3, 3, 13, 13},  // typed "C:\" at the end, rewritten to a longer macro form: still at the end
      {1, 3, 13, 11},
      {0, 3, 1, 0},    // the text shrank past the caret
      {9, 3, 5, 5},    // a caret past the old end counts as at the end
      {0, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CaretAfterRewrite(c.caret, c.oldLength, c.newLength), c.expected)
        << c.caret << " " << c.oldLength << " " << c.newLength;
}

TEST(LinkerPreview, ShownWholeUpToItsBoundThenCutBetweenCharacters) {
  const std::string exact(kLinkPreviewShown, 'a');
  EXPECT_EQ(ShownPreview(""), "");
  EXPECT_EQ(ShownPreview(exact), exact);
  EXPECT_EQ(ShownPreview(exact + "b"), exact + " ...");
  // A double-byte character across the bound is left out whole.
  std::string dbcs = std::string(kLinkPreviewShown - 1, 'a') + "\xd6\xd0" + "tail";
  EXPECT_EQ(ShownPreview(dbcs), std::string(kLinkPreviewShown - 1, 'a') + " ...");
}

// The fields show a separator after the project and root macros, whose folders end in "\"; reading
// a field takes it away again, so the stored macro form comes back unchanged.
TEST(LinkerShownPath, SeparatorAfterFolderMacrosShownAndTakenBack) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"$PROJ_DIR$config\\blinky.icf", "$PROJ_DIR$\\config\\blinky.icf"},
      {"$PROJ_DIR$..\\lib\\y.icf", "$PROJ_DIR$\\..\\lib\\y.icf"},
      {"$EW_DIR$common\\x.icf", "$EW_DIR$\\common\\x.icf"},
      {"$TOOLKIT_DIR$\\CONFIG\\generic.icf", "$TOOLKIT_DIR$\\CONFIG\\generic.icf"},
      {"C:\\P\\x.icf", "C:\\P\\x.icf"},
      {"$PROJ_DIR$", "$PROJ_DIR$"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShownMacroPath(c.stored), c.shown) << c.stored;
    EXPECT_EQ(TypedMacroPath(c.shown), c.stored) << c.shown;
  }
  // A stored form that already has the separator shows as it is.
  EXPECT_EQ(ShownMacroPath("$PROJ_DIR$\\config\\blinky.icf"), "$PROJ_DIR$\\config\\blinky.icf");
}
