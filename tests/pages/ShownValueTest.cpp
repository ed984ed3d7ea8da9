// A field shows a long value by its start and a cut mark; what the user typed comes back without
// the mark, and an untouched field gives the whole value back.
#include <gtest/gtest.h>

#include <string>

#include "ui/pages/ShownValue.h"
#include "win32/AnsiChars.h"

TEST(ShownValues, LongValuesShowTheirStartAndSaySoShortOnesShowWhole) {
  const std::string limit(kShownValueLimit, 'a'), over(kShownValueLimit + 1, 'b'), huge(10u << 20, 'c');
  EXPECT_EQ(ShownText(""), "");
  EXPECT_EQ(ShownText("DEBUG=1"), "DEBUG=1");
  EXPECT_EQ(ShownText(limit), limit);
  for (const std::string* value : {&over, &huge}) {
    std::string shown = ShownText(*value);
    EXPECT_EQ(shown.compare(0, kShownValueLimit, *value, 0, kShownValueLimit), 0);
    EXPECT_LT(shown.size(), kShownValueLimit + 64);
    EXPECT_NE(shown.find(std::to_string(value->size())), std::string::npos) << "the mark names the size: " << shown.substr(kShownValueLimit);
    EXPECT_EQ(TypedText(shown), value->substr(0, kShownValueLimit));
  }
  // A double-byte character across the bound is left out whole (昞 is 0x95 0x5C in code page 936).
  ASSERT_TRUE(IsAnsiLeadByte("昞"[0]));
  std::string wide = std::string(kShownValueLimit - 1, 'd') + "昞" + std::string(10, 'e');
  EXPECT_EQ(TypedText(ShownText(wide)), std::string(kShownValueLimit - 1, 'd'));
}

TEST(ShownValues, TypedTextLosesOnlyAWholeTrailingMark) {
  std::string shown = ShownText(std::string(kShownValueLimit + 10, 'x'));
  std::string mark = shown.substr(kShownValueLimit);
  const struct {
    std::string typed, value;
  } cases[] = {
      {"plain", "plain"},
      {"EDITED" + mark, "EDITED"},
      {mark, ""},
      {"EDITED" + mark + "more", "EDITED" + mark + "more"},       // typed after the mark: kept as typed
      {"EDITED" + mark.substr(1), "EDITED" + mark.substr(1)},     // a damaged mark is the user's text
      {"EDITED" + mark.substr(0, mark.size() - 1), "EDITED" + mark.substr(0, mark.size() - 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedText(c.typed), c.value) << c.typed;
}

TEST(ShownValues, AnUntouchedFieldReadsBackWhole) {
  const std::string huge(100000, 'h');
  ShownValue field;
  const std::string shown = field.Show(huge);
  EXPECT_EQ(shown, ShownText(huge));
  EXPECT_EQ(field.Read(shown), huge);
  EXPECT_EQ(field.Read("typed"), "typed");
  EXPECT_EQ(field.Read("typed" + shown.substr(kShownValueLimit)), "typed");
  EXPECT_EQ(field.Show("short"), "short");
  EXPECT_EQ(field.Read("short"), "short");
}

TEST(ShownValues, CaptionsShowAShortStart) {
  EXPECT_EQ(ShownCaptionPart(".\\Debug"), ".\\Debug");
  std::string part = ShownCaptionPart(std::string(100000, 'p'));
  EXPECT_EQ(part, std::string(kShownCaptionLimit, 'p') + "…");
}

// Previews are composed from values cut just past what they show, so a cut value still cuts the
// preview, whose mark names no size.
TEST(ShownValues, PreviewsComposeFromCutValuesAndShowTheirStart) {
  const std::string huge(10u << 20, 'v');
  EXPECT_EQ(PreviewPart("short"), "short");
  EXPECT_EQ(PreviewPart(huge), huge.substr(0, kShownPreviewLimit + 1));
  std::string preview = "\"-D\" \"" + PreviewPart(huge) + "\"";
  std::string shown = ShownPreviewText(preview);
  EXPECT_EQ(shown.compare(0, kShownPreviewLimit, preview, 0, kShownPreviewLimit), 0);
  EXPECT_EQ(shown.find(std::to_string(preview.size())), std::string::npos);
  EXPECT_LT(shown.size(), kShownPreviewLimit + 32);
  EXPECT_EQ(ShownPreviewText("\"--endian\" \"little\""), "\"--endian\" \"little\"");
}
