// The simulated converter: the image's bytes in real S-record, Intel hex and binary form.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SimTools.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::vector<unsigned> HexBytes(const std::string& hex) {
  std::vector<unsigned> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16));
  return bytes;
}

// An image of n bytes with every byte value, written as the linker's output.
std::string MakeImage(const TempDir& dir, size_t n) {
  std::string bytes;
  for (size_t i = 0; i < n; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
  dir.Write("app.out", bytes);
  return bytes;
}

ToolRun Convert(const TempDir& dir, const char* option, const char* extension) {
  return RunTool("ielftool", Q(option) + Q("--verbose") + Q(dir / "app.out") + Q(dir / (std::string("app") + extension)),
                 dir.path());
}

}  // namespace

TEST(SimConverter, SRecordsCarryTheImageWithValidChecksums) {
  TempDir dir;
  std::string image = MakeImage(dir, 1000);
  ToolRun run = Convert(dir, "--srec", ".srec");
  ASSERT_EQ(0, run.exitCode) << run.output;
  std::vector<std::string> lines = Lines(ReadFileText(dir / "app.srec"));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ("S0", lines.front().substr(0, 2));
  EXPECT_EQ("S7", lines.back().substr(0, 2));
  std::string data;
  for (const std::string& line : lines) {
    ASSERT_EQ('S', line[0]) << line;
    std::vector<unsigned> b = HexBytes(line.substr(2));
    ASSERT_EQ(b[0] + 1, b.size()) << line;  // the count covers address, data and checksum
    unsigned sum = 0;
    for (size_t i = 0; i + 1 < b.size(); ++i) sum += b[i];
    EXPECT_EQ((~sum) & 0xFF, b.back()) << line;
    if (line[1] == '3') {
      unsigned address = (b[1] << 24) | (b[2] << 16) | (b[3] << 8) | b[4];
      EXPECT_EQ(data.size(), address) << line;
      for (size_t i = 5; i + 1 < b.size(); ++i) data += static_cast<char>(b[i]);
    }
  }
  EXPECT_EQ(image, data);
}

TEST(SimConverter, IntelHexCarriesTheImageWithValidChecksums) {
  TempDir dir;
  std::string image = MakeImage(dir, 70000);  // past the first 64 KB block
  ToolRun run = Convert(dir, "--ihex", ".hex");
  ASSERT_EQ(0, run.exitCode) << run.output;
  std::vector<std::string> lines = Lines(ReadFileText(dir / "app.hex"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(":00000001FF", lines.back());
  std::string data;
  unsigned upper = 0;
  int extended = 0;
  for (const std::string& line : lines) {
    ASSERT_EQ(':', line[0]) << line;
    std::vector<unsigned> b = HexBytes(line.substr(1));
    ASSERT_EQ(b[0] + 5, b.size()) << line;
    unsigned sum = 0;
    for (unsigned v : b) sum += v;
    EXPECT_EQ(0u, sum & 0xFF) << line;  // the checksum makes the sum of all bytes zero
    unsigned address = (b[1] << 8) | b[2];
    if (b[3] == 4) {
      upper = (b[4] << 8) | b[5];
      ++extended;
    } else if (b[3] == 0) {
      EXPECT_EQ(data.size(), (upper << 16) + address) << line;
      for (size_t i = 4; i + 1 < b.size(); ++i) data += static_cast<char>(b[i]);
    }
  }
  EXPECT_EQ(1, extended);
  EXPECT_EQ(image, data);
}

TEST(SimConverter, BinaryIsTheImagesBytes) {
  TempDir dir;
  std::string image = MakeImage(dir, 777);
  ToolRun run = Convert(dir, "--bin", ".bin");
  ASSERT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(image, ReadFileText(dir / "app.bin"));
}

TEST(SimConverter, MissingImageFails) {
  TempDir dir;
  ToolRun run = Convert(dir, "--srec", ".srec");
  EXPECT_EQ(2, run.exitCode);
  EXPECT_TRUE(ReadFileText(dir / "app.srec").empty());
}
