#include <gtest/gtest.h>

#include "cmdline/ImageInput.h"

TEST(ImageInput, ParsesFromTheLastThreeCommas) {
  struct {
    const char* value;
    const char* file;
    const char* symbol;
    const char* section;
    const char* alignment;
  } cases[] = {
      {"--image_input=c:\\Data.bin,mydata,.text,4", "c:\\Data.bin", "mydata", ".text", "4"},
      {"--image_input=c:\\a,b.bin,sym,sec,8", "c:\\a,b.bin", "sym", "sec", "8"},
      {"--image_input=f,,,", "f", "", "", ""},
      {"--image_input=,s,t,4", "", "", "", ""},   // empty file part
      {"--image_input=f,s,4", "", "", "", ""},    // two commas
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    ImageInput image = ParseImageInput(c.value);
    EXPECT_EQ(image.file, c.file) << c.value;
    EXPECT_EQ(image.symbol, c.symbol) << c.value;
    EXPECT_EQ(image.section, c.section) << c.value;
    EXPECT_EQ(image.alignment, c.alignment) << c.value;
  }
}

TEST(ImageInput, FormatIsTheInverse) {
  const char* value = "--image_input=c:\\a,b.bin,sym,.text,4";
  EXPECT_EQ(FormatImageInput(ParseImageInput(value)), value);
}
