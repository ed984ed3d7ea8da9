// The linker's raw binary image input, stored in IAR_Linker "Image" as
// "--image_input=" file "," symbol "," section "," alignment. The file part may itself contain commas:
// the last three commas separate the other parts.
#pragma once
#include <string>

struct ImageInput {
  std::string file, symbol, section, alignment;
};

// The four parts; all empty unless the value has at least three commas and a non-empty file part
// after the 14-character "--image_input=" prefix.
ImageInput ParseImageInput(const std::string& value);

// "--image_input=" file "," symbol "," section "," alignment.
std::string FormatImageInput(const ImageInput& image);
