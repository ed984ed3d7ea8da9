// The debug page's decisions without windows: storage cells, the driver choice, composed names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/pages/DebugLogic.h"

namespace {

// ConfigXDI stand-ins of the tests: what each does with the block.
XdiConfigBlock g_seen;
// Both start at -1, which no test passes, so a Record that was not called cannot look like a call
// with type 1 and mode 0.
int g_seenType = -1, g_seenMode = -1;
// Copies the whole block instead of keeping the pointer, so the test can still read the fields
// after RunXdi has returned.
int OSTREVIN_CDECL Record(int32_t type, int32_t mode, XdiConfigBlock* block) {
  g_seen = *block;
  g_seenType = type;
  g_seenMode = mode;
  return 1;
}
// Leaves the options field without a zero byte anywhere; whoever reads the text back has to stop
// at the field's end by itself.
int OSTREVIN_CDECL FillAll(int32_t, int32_t, XdiConfigBlock* block) {
  memset(block->driverOptions, 'x', sizeof block->driverOptions);
  return 1;
}
// Returns 0 where the other two return 1. The test still expects the new text back, so the return
// value does not decide whether the options are taken over.
int OSTREVIN_CDECL WriteShort(int32_t, int32_t, XdiConfigBlock* block) {
  strcpy(block->driverOptions, "-speed 100");
  return 0;
}

TEST(DebugLogic, HexInput) {
  struct Case {
    const char* text;
    bool accepted;
    uint32_t value;
  } const cases[] = {
      {"8000", true, 0x8000},   {"0x10", true, 0x10},      {"0X1f", true, 0x1F},  {" 20000000 ", true, 0x20000000},
      {"FFFFFFFF", true, 0xFFFFFFFF}, {"xyz", false, 0},   {"", false, 0},        {"0x", false, 0},
      {"100000000", false, 0},  {"12 34", false, 0},       {"8000h", false, 0},
  };
  for (const Case& c : cases) {
    // The seed shows whether a refused text leaves the output alone: after "xyz" v must still be
    // 0xDEAD, not 0. "100000000" is refused because its nine digits need more than 32 bits.
    uint32_t v = 0xDEAD;
    EXPECT_EQ(c.accepted, ParseHexInput(c.text, &v)) << c.text;
    EXPECT_EQ(c.accepted ? c.value : 0xDEADu, v) << c.text;
  }
  // Cells show lower-case digits without padding, unlike the eight upper-case digits of SfMem.
  EXPECT_EQ("0x8000", HexCellText(0x8000));
  EXPECT_EQ("0x0", HexCellText(0));
  EXPECT_EQ("0xabcdef12", HexCellText(0xABCDEF12));
}

TEST(DebugLogic, StorageColumnsFitTheirCaptionsAndKeepTheListWidth) {
  struct Case {
    // The first three results add up to 490. In the second case Start grows by 15 (80 to 95) and
    // the last column by 12 (70 to 82), so Load File gives up 27 and goes from 230 to 203. In the
    // last case Load File stops at 100 and the sum rises to 900, wider than the list.
    int captions[kStorageColumns];
    std::vector<int> widths;
  } const cases[] = {
      {{30, 60, 30, 60, 50}, {50, 80, 60, 230, 70}},    // every caption fits
      {{30, 95, 30, 60, 82}, {50, 95, 60, 203, 82}},    // two wider: Load File pays
      {{30, 60, 30, 300, 50}, {50, 80, 60, 230, 70}},   // Load File keeps its width
      {{200, 200, 200, 60, 200}, {200, 200, 200, 100, 200}},  // Load File down to its minimum
  };
  for (const Case& c : cases) EXPECT_EQ(c.widths, StorageColumnWidths(c.captions));
}

TEST(DebugLogic, StorageRowsShowTheRecords) {
  StorageModel m;
  // The third record carries 5 as its download flag and is expected to read "No": only 1 counts as
  // "Yes".
  m.Load("(0,0x00000000,0x00080000,c:\\Data.bin,1)(1,0x20000000,0x00008000,d.bin,0)(1,0x0,0x0,e,5)");
  ASSERT_EQ(3, m.Count());
  const char* rows[3][kStorageColumns] = {{"ROM", "0x0", "0x80000", "c:\\Data.bin", "Yes"},
                                          {"RAM", "0x20000000", "0x8000", "d.bin", "No"},
                                          {"RAM", "0x0", "0x0", "e", "No"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < kStorageColumns; ++c) EXPECT_EQ(rows[r][c], m.CellText(r, c)) << r << "," << c;
  // Loading null empties the model; the three records from before must not survive it.
  m.Load(nullptr);
  EXPECT_EQ(0, m.Count());
  EXPECT_EQ("", m.SfMem());
}

TEST(DebugLogic, CellCommits) {
  struct Case {
    int column;
    const char* text;
    CellCommit result;
    // Each case starts from the region that Add creates, so the text differs from
    // (0,0x20000000,0x00008000,c:\Data.bin,1) only where the commit stored something. "8000" is
    // read as hexadecimal and equals the stored size, hence unchanged. File names are compared
    // without regard to case, so C:\DATA.BIN keeps the old spelling. Parentheses and commas
    // separate the groups and fields of SfMem, which is why a name holding them is not stored.
    const char* sfMem;  // after the commit
  } const cases[] = {
      {kColType, "ROM", kCellUnchanged, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColType, "RAM", kCellStored, "(1,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColType, "rom", kCellStored, "(1,0x20000000,0x00008000,c:\\Data.bin,1)"},  // only "ROM" is ROM
      {kColDownload, "Yes", kCellUnchanged, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColDownload, "No", kCellStored, "(0,0x20000000,0x00008000,c:\\Data.bin,0)"},
      {kColSize, "8000", kCellUnchanged, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColSize, "10000", kCellStored, "(0,0x20000000,0x00010000,c:\\Data.bin,1)"},
      {kColStart, "0x10", kCellStored, "(0,0x00000010,0x00008000,c:\\Data.bin,1)"},
      {kColStart, "xyz", kCellBadNumber, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColFile, "C:\\DATA.BIN", kCellUnchanged, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColFile, "d:\\other.bin", kCellStored, "(0,0x20000000,0x00008000,d:\\other.bin,1)"},
      // Names SfMem cannot carry keep the stored one.
      {kColFile, "d:\\data(1).bin", kCellUnchanged, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColFile, "d:\\a,b.bin", kCellUnchanged, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
      {kColFile, "", kCellUnchanged, "(0,0x20000000,0x00008000,c:\\Data.bin,1)"},
  };
  for (const Case& c : cases) {
    StorageModel m;
    ASSERT_TRUE(m.Add());
    EXPECT_EQ(c.result, m.Commit(0, c.column, c.text)) << c.column << " " << c.text;
    EXPECT_EQ(c.sfMem, m.SfMem()) << c.column << " " << c.text;
  }
}

TEST(DebugLogic, LoadFileIsCutToItsField) {
  StorageModel m;
  ASSERT_TRUE(m.Add());
  const std::string name(5000, 'n');
  // An overlong name is stored shortened and not refused: 259 characters stay, and index 259 holds
  // the terminator.
  EXPECT_EQ(kCellStored, m.Commit(0, kColFile, name));
  EXPECT_EQ(std::string(259, 'n'), m.CellText(0, kColFile));
  EXPECT_EQ(0, m.Region(0).file[259]);
}

TEST(DebugLogic, AddStopsAt32RegionsButAHandWrittenMapShowsAll) {
  StorageModel m;
  // The limit belongs to Add alone. Load accepts more regions, after which Add keeps refusing
  // while the count is at 32 or above.
  for (int i = 0; i < kMaxAddedRegions; ++i) ASSERT_TRUE(m.Add()) << i;
  EXPECT_FALSE(m.Add());
  EXPECT_EQ(32, m.Count());

  std::string forty;
  char group[64];
  for (int i = 0; i < 40; ++i) {
    // The padding and upper-case digits match what SfMem writes; with another form the comparison
    // of the whole text below would fail although the regions are equal.
    snprintf(group, sizeof group, "(1,0x%08X,0x00000010,f.bin,0)", i);
    forty += group;
  }
  m.Load(forty.c_str());
  EXPECT_EQ(40, m.Count());
  EXPECT_FALSE(m.Add());
  EXPECT_EQ(forty, m.SfMem());
  EXPECT_TRUE(m.Delete(39));
  // After the first deletion 39 regions are left, with indexes 0 to 38, so the same index is now
  // out of range and must be refused.
  EXPECT_FALSE(m.Delete(39));
  EXPECT_FALSE(m.Delete(-1));
  EXPECT_EQ(39, m.Count());
}

TEST(DebugLogic, ChoiceOfTheMarkedDriver) {
  // Each entry is path, type, number. The marked value is a position in this list, not the
  // driver's number: type 1 with number 3 is found at position 2.
  const std::vector<DriverEntry> entries = {{"C:\\r.dll", 0, 0}, {"C:\\a.dll", 2, 0}, {"C:\\j.dll", 1, 3}};
  struct Case {
    int type, number;
    int marked;
    const char* path;
    int resultType, resultNumber;
  } const cases[] = {
      {1, 3, 2, "C:\\j.dll", 1, 3},
      {2, 0, 1, "C:\\a.dll", 2, 0},
      {1, 9, 0, "C:\\r.dll", 0, 0},   // no such row: the first entry
      {0, -1, 0, "C:\\r.dll", 0, 0},
  };
  for (const Case& c : cases) {
    DriverListChoice d = ChooseDriver(entries, c.type, c.number);
    EXPECT_EQ(c.marked, d.marked) << c.type << " " << c.number;
    EXPECT_EQ(c.path, d.path);
    EXPECT_EQ(c.resultType, d.type);
    EXPECT_EQ(c.resultNumber, d.number);
  }
  // With no entries there is nothing to fall back on: the mark is -1, the path is empty, and the
  // requested type and number come back unchanged.
  DriverListChoice none = ChooseDriver({}, 1, 3);
  EXPECT_EQ(-1, none.marked);
  EXPECT_EQ("", none.path);
  EXPECT_EQ(1, none.type);
  EXPECT_EQ(3, none.number);
  // A matching row with an empty path gives way to the first entry.
  DriverListChoice empty = ChooseDriver({{"C:\\r.dll", 0, 0}, {"", 1, 1}}, 1, 1);
  EXPECT_EQ(0, empty.marked);
  EXPECT_EQ("C:\\r.dll", empty.path);
}

TEST(DebugLogic, PerConfigurationFileName) {
  // Columns are project file, configuration and expected name. The configuration goes in front of
  // the last "." of the file name, so demo.v2.prj becomes demo.v2Release.prj. A name without an
  // extension comes back as it was.
  const char* cases[][3] = {
      {"C:\\p\\demo.prj", "Debug", "C:\\p\\demoDebug.prj"},
      {"C:\\p\\demo.v2.prj", "Release", "C:\\p\\demo.v2Release.prj"},
      {"C:\\p.d\\demo", "Debug", "C:\\p.d\\demo"},  // a "." of a folder does not count
      {"demo", "Debug", "demo"},
      {"demo.prj", "", "demo.prj"},
      {"", "Debug", ""},
  };
  for (auto& c : cases) EXPECT_EQ(c[2], PerConfigurationFile(c[0], c[1])) << c[0];
}

TEST(DebugLogic, ProjectRelativeChoice) {
  // Columns are project file, chosen path and expected text. The project's folder is replaced by
  // "." only at a folder boundary: C:\PX begins with the same characters as C:\P but lies outside
  // it. A project without a folder leaves the choice untouched.
  const char* cases[][3] = {
      {"C:\\P\\demo.prj", "C:\\P\\tools\\init.ini", ".\\tools\\init.ini"},
      {"C:\\P\\demo.prj", "C:\\P", ".\\"},
      {"C:\\P\\demo.prj", "C:\\PX\\init.ini", "C:\\PX\\init.ini"},
      {"C:\\P\\demo.prj", "c:\\p\\init.ini", "c:\\p\\init.ini"},  // byte comparison
      {"C:\\P\\demo.prj", "D:\\init.ini", "D:\\init.ini"},
      {"demo.prj", "C:\\P\\init.ini", "C:\\P\\init.ini"},
  };
  for (auto& c : cases) EXPECT_EQ(c[2], ProjectRelativeChoice(c[0], c[1])) << c[1];
}

TEST(DebugLogic, EndianFlagAndBoundedText) {
  EXPECT_EQ(1, BigEndianFlag("big"));
  EXPECT_EQ(1, BigEndianFlag("BIG"));
  EXPECT_EQ(0, BigEndianFlag("little"));
  EXPECT_EQ(0, BigEndianFlag(""));
  char field[8];
  memset(field, 'x', sizeof field);
  // A field that is full to its last byte gives all 8 characters, and reading stops there; with a
  // zero at index 3 the text ends after three.
  EXPECT_EQ(std::string(8, 'x'), BoundedText(field, sizeof field));
  field[3] = 0;
  EXPECT_EQ("xxx", BoundedText(field, sizeof field));
}

TEST(DebugLogic, ConfigXdiBlockAndTheOptionsItLeaves) {
  XdiInputs in;
  in.driverPath = "C:\\d\\jtag.dll";
  in.options = "-speed 4000";
  in.configFile = "C:\\p\\demoDebug.prj";
  in.bigEndian = 1;
  in.hostWindow = reinterpret_cast<HostWindow>(0x1234);
  // Record does not change the options, so what went in has to come back. The window handle is
  // only compared as a number and never used as a window.
  EXPECT_EQ("-speed 4000", RunXdi(reinterpret_cast<void*>(&Record), 1, 0, in));
  EXPECT_STREQ("C:\\d\\jtag.dll", g_seen.driverPath);
  EXPECT_STREQ("-speed 4000", g_seen.driverOptions);
  EXPECT_STREQ("C:\\p\\demoDebug.prj", g_seen.configFile);
  EXPECT_EQ(1, g_seen.bigEndian);
  EXPECT_EQ(reinterpret_cast<HostWindow>(0x1234), g_seen.hostWindow);
  EXPECT_EQ(1, g_seenType);
  EXPECT_EQ(0, g_seenMode);

  struct Case {
    const char* what;
    void* function;
    std::string options, result;
  } const cases[] = {
      {"no terminator", reinterpret_cast<void*>(&FillAll), "old", std::string(4095, 'x')},
      {"a short text", reinterpret_cast<void*>(&WriteShort), std::string(5000, 'o'), "-speed 100"},
      {"no ConfigXDI", nullptr, "kept", "kept"},
      {"no ConfigXDI, options too long", nullptr, std::string(5000, 'o'), std::string(4095, 'o')},
  };
  for (const Case& c : cases) {
    // Only the options change from case to case; the other inputs keep the values set above.
    in.options = c.options;
    EXPECT_EQ(c.result, RunXdi(c.function, 0, 1, in)) << c.what;
  }

  // Texts beyond their fields are cut, each with its terminator.
  in.driverPath = std::string(400, 'd');
  in.options = std::string(5000, 'o');
  XdiConfigBlock block;
  FillXdiBlock(in, &block);
  EXPECT_EQ(std::string(259, 'd'), BoundedText(block.driverPath, sizeof block.driverPath));
  EXPECT_EQ(0, block.driverPath[259]);
  EXPECT_EQ(std::string(4095, 'o'), BoundedText(block.driverOptions, sizeof block.driverOptions));
  EXPECT_EQ(0, block.driverOptions[4095]);
}

TEST(DebugLogic, SimulatorLibraryByTheDeviceCore) {
  // The property list ends with a null pointer, as the array carries no count.
  const char* m3[] = {"CPU=CPUTYPE(Cortex-M3) CLOCK(72000000)", nullptr};
  const char* arm7[] = {"CPU=CPUTYPE(ARM7TDMI)", nullptr};
  DeviceRecord cortex = {}, older = {};
  cortex.properties = m3;
  older.properties = arm7;
  EXPECT_EQ("C:\\sim\\SarmCM3.dll", SimulatorLibraryPath("C:\\sim\\", &cortex));
  EXPECT_EQ("C:\\sim\\SArm.dll", SimulatorLibraryPath("C:\\sim\\", &older));
  // A missing device record is allowed and gives the same library as the ARM7TDMI core; of these
  // three only the Cortex-M3 record leads to SarmCM3.dll.
  EXPECT_EQ("C:\\sim\\SArm.dll", SimulatorLibraryPath("C:\\sim\\", nullptr));
}

}  // namespace
