// The value forms of sfSIM, hwSIM, Drv and SfMem as the debug page reads and writes them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "debug/DebugValues.h"
#include "debug/MemoryMap.h"

namespace {

// The fields after parses are compared only when it is true, so the refused rows just carry
// fillers there.
struct SimCase {
  const char* value;
  bool parses;
  int runToMain, loadDebugInfo;
  const char* script;
};

// Each row is read into a fresh SimOptions. A ")" ends the script group, so parentheses in a path
// are stored as angle brackets and turned back on reading: ".\a<1>.ini" comes out as ".\a(1).ini".
TEST(DebugValues, SfSimReadsNumbersAndTheUnescapedScript) {
  const SimCase cases[] = {
      {"0,1,(),()", true, 0, 1, ""},
      {"1,0,(.\\init.ini),()", true, 1, 0, ".\\init.ini"},
      {"1,0,(.\\a<1>.ini),()", true, 1, 0, ".\\a(1).ini"},
      {"1,1,(x.ini)", true, 1, 1, "x.ini"},             // the closing group is not required
      {" 1, -2,(a),(junk", true, 1, -2, "a"},           // blanks and a sign before a number
      {"1,0,abc)", true, 1, 0, "bc"},                   // the group's first character is dropped
      {"1,0,)", false, 0, 0, ""},                       // the group needs one character
      {"1,0", false, 0, 0, ""},
      {"", false, 0, 0, ""},
      {"x,0,(a)", false, 0, 0, ""},
      {"99999999999,0,(a)", false, 0, 0, ""},           // beyond 32 bits
      {"(),()", false, 0, 0, ""},
  };
  for (const SimCase& c : cases) {
    SimOptions o;
    // A marker no row expects, so a refused value that still wrote to the script shows up below.
    o.script = "untouched";
    EXPECT_EQ(c.parses, ParseSfSim(c.value, &o)) << c.value;
    if (!c.parses) {
      EXPECT_EQ("untouched", o.script) << c.value;
      continue;
    }
    EXPECT_EQ(c.runToMain, o.runToMain) << c.value;
    EXPECT_EQ(c.loadDebugInfo, o.loadDebugInfo) << c.value;
    EXPECT_EQ(c.script, o.script) << c.value;
  }
}

// Writing and reading must undo each other, which needs the bracket exchange in both directions.
TEST(DebugValues, SimAndHwTextsRoundTripPathsWithParentheses) {
  SimOptions sim;
  sim.runToMain = 1;
  sim.loadDebugInfo = 0;
  sim.script = "C:\\x(2)\\init.ini";
  // Left as it is, the ")" after the 2 would close the group early and cut the path to "C:\x(2".
  EXPECT_EQ("1,0,(C:\\x<2>\\init.ini),()", SfSimText(sim));
  SimOptions simBack;
  ASSERT_TRUE(ParseSfSim(SfSimText(sim), &simBack));
  EXPECT_EQ(sim.script, simBack.script);

  HwOptions hw;
  hw.runToMain = 1;
  hw.loadDebugInfo = 1;
  hw.download = 0;
  // A script that was not set is written as an empty pair. This form has three numbers before the
  // group and no second group after it, unlike the simulator's.
  EXPECT_EQ("1,1,0,()", HwSimText(hw));
  hw.script = ".\\a(b).ini";
  HwOptions hwBack;
  ASSERT_TRUE(ParseHwSim(HwSimText(hw), &hwBack));
  EXPECT_EQ(1, hwBack.runToMain);
  EXPECT_EQ(1, hwBack.loadDebugInfo);
  EXPECT_EQ(0, hwBack.download);
  EXPECT_EQ(".\\a(b).ini", hwBack.script);

  // In turn: the third number is missing, the group lacks its one needed character, there is no
  // group, there is nothing at all, and letters stand where numbers belong.
  for (const char* bad : {"1,1,()", "1,1,1,)", "1,1,1", "", "a,b,c,(d)"}) {
    HwOptions o;
    EXPECT_FALSE(ParseHwSim(bad, &o)) << bad;
  }
}

// parses tells whether the value has the two-group form at all, named whether its first group also
// gave a number. The types are 0 for RDI, 1 for JDI and 2 for AGDI.
struct DrvCase {
  const char* value;
  bool parses, named;
  int type, number;
  const char* path;
};

// The first group is split into a type text and a number, the second is the path with its angle
// brackets turned back into parentheses. A value with only one of the groups is refused as a
// whole.
TEST(DebugValues, DrvReadsTypeNumberAndPath) {
  const DrvCase cases[] = {
      {"(JDI 0),(C:\\drivers\\jtag.dll)", true, true, 1, 0, "C:\\drivers\\jtag.dll"},
      {"(AGDI 12),(C:\\x<2>\\d.dll)", true, true, 2, 12, "C:\\x(2)\\d.dll"},
      {"(RDI 3),(a)", true, true, 0, 3, "a"},
      {"(XYZ 4),(a)", true, true, 0, 4, "a"},      // an unknown type text counts as RDI
      {"(JDI),(a)", true, false, 1, -1, "a"},      // no number
      {"(),()", true, false, 0, -1, ""},
      {"C:\\drivers\\jtag.dll", false, false, 0, 0, ""},  // no parentheses at all
      {"(JDI 0)", false, false, 0, 0, ""},
      {"(JDI 0),", false, false, 0, 0, ""},
      {"", false, false, 0, 0, ""},
      {"),()", false, false, 0, 0, ""},
  };
  for (const DrvCase& c : cases) {
    DriverChoice d;
    d.path = "untouched";
    EXPECT_EQ(c.parses, ParseDrv(c.value, &d)) << c.value;
    if (!c.parses) {
      EXPECT_EQ("untouched", d.path) << c.value;
      continue;
    }
    // The type alone can't tell an empty choice from a real RDI driver: "(),()" gives type 0 as
    // "(RDI 3),(a)" does, and only named and the number -1 set it apart.
    EXPECT_EQ(c.named, d.named) << c.value;
    EXPECT_EQ(c.type, d.type) << c.value;
    EXPECT_EQ(c.number, d.number) << c.value;
    EXPECT_EQ(c.path, d.path) << c.value;
  }
}

// The writing side gives the same forms that ParseDrv reads in the test before.
TEST(DebugValues, DrvTextAndTypeTexts) {
  EXPECT_EQ("(JDI 0),(C:\\drivers\\jtag.dll)", DrvText(1, 0, "C:\\drivers\\jtag.dll"));
  EXPECT_EQ("(AGDI 7),(C:\\x<2>\\d.dll)", DrvText(2, 7, "C:\\x(2)\\d.dll"));
  EXPECT_STREQ("(),()", kNoDriverValue);
  EXPECT_STREQ("RDI", DriverRowTypeText(0));
  EXPECT_STREQ("JDI", DriverRowTypeText(1));
  EXPECT_STREQ("AGDI", DriverRowTypeText(2));
  // Row types outside 0 to 2 share one text, and that text reads back as 0. The way from number to
  // text and back therefore keeps only the three real types.
  EXPECT_STREQ("Unkown", DriverRowTypeText(3));
  EXPECT_STREQ("Unkown", DriverRowTypeText(-1));
  EXPECT_EQ(2, DriverTypeFromText("AGDI"));
  EXPECT_EQ(0, DriverTypeFromText("Unkown"));
  EXPECT_EQ(0, DriverTypeFromText("jdi"));  // case matters
}

// ---- SfMem ----

struct GroupCase {
  // The text of one group without its closing parenthesis.
  const char* piece;
  bool parses;
  int kind;
  // Both are read as hexadecimal, with or without a leading "0x": "8000" is 0x8000.
  uint32_t start, size;
  const char* file;
  int download;
};

TEST(MemoryMap, GroupReading) {
  // The longest file name taken has 259 characters, 260 with its terminator. One character more
  // refuses the whole group; the name is not cut to fit.
  const std::string longest(259, 'f'), tooLong(260, 'f');
  // The table keeps bare pointers into these strings, so they have to live as long as the loop
  // that reads it.
  const std::string atLimit = "(0,0,0," + longest + ",1", pastLimit = "(0,0,0," + tooLong + ",1";
  const GroupCase cases[] = {
      {"(0,0x00000000,0x00080000,c:\\Data.bin,1", true, 0, 0, 0x80000, "c:\\Data.bin", 1},
      {"(1,20000000,8000,a.bin,0", true, 1, 0x20000000, 0x8000, "a.bin", 0},  // no "0x"
      {"(1,0XFFFFFFFF,0x1,a,0trailing", true, 1, 0xFFFFFFFF, 1, "a", 0},
      {"(1,0x100000000,0x1,a,0", false, 0, 0, 0, "", 0},  // more than 32 bits
      {"(0,0x0,0x10,,1", false, 0, 0, 0, "", 0},          // empty file name
      {"0,0x0,0x10,a,1", false, 0, 0, 0, "", 0},          // no "("
      {"(0,0x0,0x10,a", false, 0, 0, 0, "", 0},
      {"(0,xyz,0x10,a,1", false, 0, 0, 0, "", 0},
      {atLimit.c_str(), true, 0, 0, 0, longest.c_str(), 1},
      {pastLimit.c_str(), false, 0, 0, 0, "", 0},
  };
  for (const GroupCase& c : cases) {
    MemoryRegion r = {};
    // No row has this kind, so finding it again after a refusal shows that the region was not
    // written to.
    r.kind = 77;
    EXPECT_EQ(c.parses, ParseMemoryGroup(c.piece, strlen(c.piece), &r)) << c.piece;
    if (!c.parses) {
      EXPECT_EQ(77, r.kind);
      continue;
    }
    EXPECT_EQ(c.kind, r.kind) << c.piece;
    EXPECT_EQ(c.start, r.start) << c.piece;
    EXPECT_EQ(c.size, r.size) << c.piece;
    EXPECT_STREQ(c.file, r.file) << c.piece;
    EXPECT_EQ(c.download, r.download) << c.piece;
  }
}

// The maps here are already in the written form, with "0x" and eight upper-case digits. A shorter
// number such as "0x10" is read too but would come back as "0x00000010". The 7 shows that the
// download number is kept as it is and not reduced to 0 or 1.
TEST(MemoryMap, WrittenMapsReadBackAsTheSameText) {
  const char* maps[] = {
      "",
      "(0,0x00000000,0x00080000,c:\\Data.bin,1)(1,0x20000000,0x00008000,c:\\Data.bin,0)",
      "(1,0xFFFFFFFF,0x00000001,a b.bin,7)",
  };
  for (const char* map : maps) EXPECT_EQ(map, MemoryMapText(ParseMemoryMap(map))) << map;
}

TEST(MemoryMap, BadGroupsAreSkippedAndTheRestKept) {
  // A comma or ")" in a file name loses its group; text between groups is a group that fails.
  std::vector<MemoryRegion> r =
      ParseMemoryMap("(0,0x1,0x2,a,b.bin,1)junk)(1,0x3,0x4,c(x)y.bin,0)(1,0x5,0x6,ok.bin,1)(9");
  // The text is cut at each ")". The first piece has "b.bin" where the download number belongs,
  // "junk" and "y.bin,0" have no "(", "(1,0x3,0x4,c(x" ends before its download number, and the
  // tail "(9" is no whole group. That leaves ok.bin.
  ASSERT_EQ(1u, r.size());
  EXPECT_STREQ("ok.bin", r[0].file);
  EXPECT_TRUE(ParseMemoryMap("no groups at all").empty());
  EXPECT_TRUE(ParseMemoryMap(")))))").empty());
}

TEST(MemoryMap, ThousandsOfGroupsAreAllRead) {
  std::string map;
  // The decimal digits of i stand behind "0x" and are read as hexadecimal, so the last group
  // starts at 0x4999, which is 18841 and not 4999.
  for (int i = 0; i < 5000; ++i) map += "(1,0x" + std::to_string(i) + ",0x10,f" + std::to_string(i) + ".bin,0)";
  std::vector<MemoryRegion> r = ParseMemoryMap(map);
  ASSERT_EQ(5000u, r.size());
  EXPECT_EQ(0x4999u, r[4999].start);
  EXPECT_STREQ("f4999.bin", r[4999].file);

  // The launch record's table stops at its capacity and leaves the entries after it alone.
  MemoryRegion table[3] = {};
  // The slot just past the capacity of 2 gets a marker that a write beyond the end would destroy.
  table[2].kind = 55;
  // The result counts the entries stored, not the 5000 groups in the text.
  EXPECT_EQ(2, ReadMemoryMap(map.c_str(), table, 2));
  EXPECT_EQ(0x1u, table[1].start);
  EXPECT_EQ(55, table[2].kind);
}

}  // namespace
