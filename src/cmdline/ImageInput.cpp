#include "cmdline/ImageInput.h"

#include <vector>

static const char kImagePrefix[] = "--image_input=";
static const size_t kImagePrefixLength = sizeof(kImagePrefix) - 1;  // 14

ImageInput ParseImageInput(const std::string& value) {
  ImageInput image;
  std::vector<size_t> commas;
  for (size_t i = value.find(','); i != std::string::npos; i = value.find(',', i + 1))
    commas.push_back(i);
  if (commas.size() < 3) return image;
  size_t last = commas[commas.size() - 1];
  size_t second = commas[commas.size() - 2];
  size_t third = commas[commas.size() - 3];
  if (third <= kImagePrefixLength) return image;  // the file part would be empty
  image.alignment = value.substr(last + 1);
  image.section = value.substr(second + 1, last - second - 1);
  image.symbol = value.substr(third + 1, second - third - 1);
  image.file = value.substr(kImagePrefixLength, third - kImagePrefixLength);
  return image;
}

std::string FormatImageInput(const ImageInput& image) {
  return kImagePrefix + image.file + "," + image.symbol + "," + image.section + "," + image.alignment;
}
