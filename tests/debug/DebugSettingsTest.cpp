// GetDebugSettings and the descriptor's callbacks through the real boundary: every field is read
// back at its byte offset in the records the host sees.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/RecordingHost.h"

namespace {

const unsigned char kFill = 0xCD;  // what the host's record holds before the call

// The host's launch record as raw bytes, pre-filled so that unwritten bytes show.
struct LaunchRecord {
  LaunchRecord() : bytes(sizeof(DebugLaunchInfo), kFill) {}
  DebugLaunchInfo* info() { return reinterpret_cast<DebugLaunchInfo*>(bytes.data()); }
  int32_t Int(size_t offset) const {
    int32_t v;
    memcpy(&v, bytes.data() + offset, 4);
    return v;
  }
  std::string Text(size_t offset, size_t width) const {
    const char* p = reinterpret_cast<const char*>(bytes.data() + offset);
    return std::string(p, strnlen(p, width));
  }
  const unsigned char* Descriptor() const {
    uintptr_t p;
    memcpy(&p, bytes.data() + 0x91C, 4);
    return reinterpret_cast<const unsigned char*>(p);
  }
  std::vector<unsigned char> bytes;
};

int32_t IntAt(const unsigned char* base, size_t offset) {
  int32_t v;
  memcpy(&v, base + offset, 4);
  return v;
}
std::string TextAt(const unsigned char* base, size_t offset, size_t width) {
  const char* p = reinterpret_cast<const char*>(base + offset);
  return std::string(p, strnlen(p, width));
}

typedef void(OSTREVIN_CDECL* TextCallback)(const char*);
TextCallback CallbackAt(const unsigned char* descriptor, size_t offset) {
  uintptr_t p;
  memcpy(&p, descriptor + offset, 4);
  return reinterpret_cast<TextCallback>(p);
}

// A project with one configuration "Debug", created and made active as a host does.
class DebugSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.loaded());
    host.NewProject();
    ASSERT_EQ(host.Initialize("C:\\Work\\motor.qvproj"), 1);
    context = host.context;
    context.targetClock = &clock;
    ASSERT_EQ(host.plugin->Initialize(&context), 1);
    configuration = host.AddConfiguration("Debug");
    host.plugin->SetActiveConfiguration(host.root, "Debug");
    debug = configuration->FirstChild("IAR_Debug");
    output = configuration->FirstChild("IAR_Output");
    ASSERT_NE(debug, nullptr);
    ASSERT_NE(output, nullptr);
    output->SetAttribute("OutName", "0,.\\Debug\\motor");
  }
  int Get() { return host.plugin->GetDebugSettings(record.info()); }

  RecordingHost host;
  HostContext context = {};
  double clock = -1.0;
  CXmlElement* configuration = nullptr;
  CXmlElement* debug = nullptr;
  CXmlElement* output = nullptr;
  LaunchRecord record;
};

}  // namespace

TEST_F(DebugSettings, NewConfigurationDefaultsParse) {
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(record.Int(0x000), 1);  // useSimulator
  EXPECT_EQ(record.Int(0x004), static_cast<int32_t>(0xCDCDCDCD));  // not written
  EXPECT_EQ(record.Int(0x008), 1);  // simLoadDebugInfo
  EXPECT_EQ(record.Int(0x00C), 0);  // simRunToMain
  EXPECT_EQ(record.Int(0x010), 1);  // hwLoadDebugInfo
  EXPECT_EQ(record.Int(0x014), 1);  // hwRunToMain
  EXPECT_EQ(record.Text(0x018, 2048), "");
  EXPECT_EQ(record.Text(0x818, 260), ".\\Debug\\motor.out");
  const unsigned char* d = record.Descriptor();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(TextAt(d, 0x000C, 260), "");     // initScript
  EXPECT_EQ(IntAt(d, 0x0110), 4);            // the constant
  EXPECT_EQ(TextAt(d, 0x0114, 255), "");     // driverName
  EXPECT_EQ(TextAt(d, 0x0213, 4096), "");    // serverOptions
  EXPECT_EQ(IntAt(d, 0x1214), 1);            // hwDownload
  for (size_t i = 0; i < 32 * 276; ++i) ASSERT_EQ(d[0x1218 + i], 0) << "memory byte " << i;
  EXPECT_EQ(clock, 0.0);  // no CLK
}

TEST_F(DebugSettings, DbgTypeChoosesSimulatorOrHardware) {
  const struct {
    const char* dbgType;  // null: absent
    int useSimulator;
  } cases[] = {{nullptr, 1}, {"0", 1}, {"1", 0}, {"7", 0}, {"-1", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dbgType ? c.dbgType : "absent");
    CXmlElement* fresh = new CXmlElement("IAR_Debug");
    for (XmlAttribute* a = debug->FirstAttribute(); a; a = debug->NextAttribute(a))
      if (!XmlTextEquals(a->name, "DbgType")) fresh->SetAttribute(a->name.CStr(), a->value.CStr());
    if (c.dbgType) fresh->SetAttribute("DbgType", c.dbgType);
    debug->AssignAttributes(fresh);
    delete fresh;
    ASSERT_EQ(Get(), 1);
    EXPECT_EQ(record.Int(0x000), c.useSimulator);
  }
}

TEST_F(DebugSettings, EscapedScriptPathOfTheActiveMode) {
  debug->SetAttribute("sfSIM", "1,0,(.\\a<1>.ini),()");
  debug->SetAttribute("hwSIM", "1,1,0,(C:\\hw<x>.mac)");
  debug->SetAttribute("DbgType", "0");
  ASSERT_EQ(Get(), 1);
  const unsigned char* d = record.Descriptor();
  EXPECT_EQ(record.Int(0x00C), 1);  // simRunToMain
  EXPECT_EQ(record.Int(0x008), 0);  // simLoadDebugInfo
  EXPECT_EQ(TextAt(d, 0x000C, 260), ".\\a(1).ini");

  debug->SetAttribute("DbgType", "1");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(record.Int(0x014), 1);  // hwRunToMain
  EXPECT_EQ(record.Int(0x010), 1);  // hwLoadDebugInfo
  EXPECT_EQ(IntAt(d, 0x1214), 0);   // hwDownload
  EXPECT_EQ(TextAt(d, 0x000C, 260), "C:\\hw(x).mac");

  debug->SetAttribute("hwSIM", "1,1,0,()");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(TextAt(d, 0x000C, 260), "");
  debug->SetAttribute("DbgType", "0");
  debug->SetAttribute("sfSIM", "1,0,(),()");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(TextAt(d, 0x000C, 260), "");
}

TEST_F(DebugSettings, DriverGroups) {
  debug->SetAttribute("Drv", "(JDI 0),(C:\\drivers\\jtag<2>.dll)");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(record.Text(0x018, 2048), "C:\\drivers\\jtag(2).dll");
  EXPECT_EQ(TextAt(record.Descriptor(), 0x0114, 255), "JDI 0");
  debug->SetAttribute("Drv", "(),()");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(record.Text(0x018, 2048), "");
  EXPECT_EQ(TextAt(record.Descriptor(), 0x0114, 255), "");
}

TEST_F(DebugSettings, MissingOrMalformedValuesGiveZero) {
  const struct {
    const char* name;
    const char* value;  // null: removed
  } cases[] = {
      {"sfSIM", nullptr}, {"sfSIM", ""}, {"sfSIM", "1,0"}, {"sfSIM", "x,0,(),()"},
      {"hwSIM", nullptr}, {"hwSIM", ""}, {"hwSIM", "1,1,()"},
      {"Drv", nullptr},   {"Drv", ""},   {"Drv", "(JDI 0)"}, {"Drv", "),()"},
  };
  CXmlElement* original = debug->CopyAttributes();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + (c.value ? c.value : "(absent)"));
    CXmlElement* edited = new CXmlElement("IAR_Debug");
    for (XmlAttribute* a = original->FirstAttribute(); a; a = original->NextAttribute(a))
      if (!XmlTextEquals(a->name, c.name) || c.value) edited->SetAttribute(a->name.CStr(), a->value.CStr());
    if (c.value) edited->SetAttribute(c.name, c.value);
    debug->AssignAttributes(edited);
    delete edited;
    EXPECT_EQ(Get(), 0);
  }
  delete original;
}

TEST_F(DebugSettings, NoSectionsOrNoRecordGiveZero) {
  EXPECT_EQ(host.plugin->GetDebugSettings(nullptr), 0);
  configuration->RemoveChild(output);
  delete output;
  EXPECT_EQ(Get(), 0);
  configuration->RemoveChild(debug);
  delete debug;
  EXPECT_EQ(Get(), 0);
}

TEST_F(DebugSettings, MemoryMapOfTwoRegions) {
  debug->SetAttribute("SfMem", "(0,0x00000000,0x00080000,c:\\Data.bin,1)(1,0x20000000,0x00008000,c:\\Data.bin,0)");
  ASSERT_EQ(Get(), 1);
  const unsigned char* m = record.Descriptor() + 0x1218;
  EXPECT_EQ(IntAt(m, 0), 0);
  EXPECT_EQ(static_cast<uint32_t>(IntAt(m, 4)), 0u);
  EXPECT_EQ(static_cast<uint32_t>(IntAt(m, 8)), 0x80000u);
  EXPECT_EQ(TextAt(m, 12, 260), "c:\\Data.bin");
  EXPECT_EQ(IntAt(m, 272), 1);
  EXPECT_EQ(IntAt(m + 276, 0), 1);
  EXPECT_EQ(static_cast<uint32_t>(IntAt(m + 276, 4)), 0x20000000u);
  EXPECT_EQ(static_cast<uint32_t>(IntAt(m + 276, 8)), 0x8000u);
  EXPECT_EQ(TextAt(m + 276, 12, 260), "c:\\Data.bin");
  EXPECT_EQ(IntAt(m + 276, 272), 0);
  for (size_t i = 2 * 276; i < 32 * 276; ++i) ASSERT_EQ(m[i], 0) << "byte " << i;
}

TEST_F(DebugSettings, MemoryMapOfFortyGroupsKeepsTheFirst32AndIsClearedEachCall) {
  std::string map;
  for (int i = 0; i < 40; ++i) {
    char group[80];
    snprintf(group, sizeof group, "(%d,0x%08X,0x%08X,f%d.bin,%d)", i % 2, 0x1000u * i, 0x100u + i, i, i % 2);
    map += group;
  }
  debug->SetAttribute("SfMem", map.c_str());
  ASSERT_EQ(Get(), 1);
  const unsigned char* m = record.Descriptor() + 0x1218;
  for (int i = 0; i < 32; ++i) {
    const unsigned char* r = m + 276 * i;
    EXPECT_EQ(IntAt(r, 0), i % 2);
    EXPECT_EQ(static_cast<uint32_t>(IntAt(r, 4)), 0x1000u * i);
    EXPECT_EQ(static_cast<uint32_t>(IntAt(r, 8)), 0x100u + i);
    EXPECT_EQ(TextAt(r, 12, 260), "f" + std::to_string(i) + ".bin");
  }
  // A later call with a smaller map leaves nothing of the old one.
  debug->SetAttribute("SfMem", "(1,0x10,0x20,one.bin,1)");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(TextAt(m, 12, 260), "one.bin");
  for (size_t i = 276; i < 32 * 276; ++i) ASSERT_EQ(m[i], 0) << "byte " << i;
}

TEST_F(DebugSettings, MemoryMapDropsGroupsThatDoNotParse) {
  std::string longName(300, 'n');
  debug->SetAttribute("SfMem",
                      ("(0,0x0,0x10,,1)"           // empty file name
                       "(0,0x0,0x10,a,b.bin,1)"    // comma in the file name
                       "(0,0x0,0x10,x(1).bin,1)"   // ")" splits the group
                       "garbage"
                       "(0,0x0,0x10," + longName + ",1)"  // longer than the field
                       "(1,20,30,kept.bin,0)").c_str());
  ASSERT_EQ(Get(), 1);
  const unsigned char* m = record.Descriptor() + 0x1218;
  EXPECT_EQ(IntAt(m, 0), 1);
  EXPECT_EQ(static_cast<uint32_t>(IntAt(m, 4)), 0x20u);  // hexadecimal without a prefix
  EXPECT_EQ(static_cast<uint32_t>(IntAt(m, 8)), 0x30u);
  EXPECT_EQ(TextAt(m, 12, 260), "kept.bin");
  EXPECT_EQ(TextAt(m + 276, 12, 260), "");
}

TEST_F(DebugSettings, ImagePathFromOutName) {
  const struct {
    const char* outName;  // null: absent
    const char* image;
  } cases[] = {
      {"0,.\\Debug\\demo", ".\\Debug\\demo.out"},
      {"12,C:\\out\\x,y", "C:\\out\\x,y.out"},
      {"0,", ".\\Debug\\.out"},   // the default: active configuration, project name (none yet)
      {"abc,x", ".\\Debug\\.out"},
      {nullptr, ".\\Debug\\.out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outName ? c.outName : "absent");
    CXmlElement* fresh = new CXmlElement("IAR_Output");
    if (c.outName) fresh->SetAttribute("OutName", c.outName);
    output->AssignAttributes(fresh);
    delete fresh;
    ASSERT_EQ(Get(), 1);
    EXPECT_EQ(record.Text(0x818, 260), c.image);
  }
}

TEST_F(DebugSettings, ClockAndServerOptions) {
  configuration->SetAttribute("CLK", "12.5");
  debug->SetAttribute("SrvOpt", "-speed 4000");
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(clock, 12.5);
  EXPECT_EQ(TextAt(record.Descriptor(), 0x0213, 4096), "-speed 4000");
  // An absent SrvOpt keeps what the last call wrote.
  CXmlElement* fresh = debug->CopyAttributes();
  fresh->ClearAttributes();
  for (XmlAttribute* a = debug->FirstAttribute(); a; a = debug->NextAttribute(a))
    if (!XmlTextEquals(a->name, "SrvOpt")) fresh->SetAttribute(a->name.CStr(), a->value.CStr());
  debug->AssignAttributes(fresh);
  delete fresh;
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(TextAt(record.Descriptor(), 0x0213, 4096), "-speed 4000");
}

// Hand-edited values of any length are cut to their fields and never write past them.
TEST_F(DebugSettings, OversizeValuesAreCutToTheirFields) {
  std::string huge(10000, 'p');
  debug->SetAttribute("DbgType", "0");
  debug->SetAttribute("sfSIM", ("1,1,(" + huge + "),()").c_str());
  debug->SetAttribute("hwSIM", ("1,1,1,(" + huge + ")").c_str());
  debug->SetAttribute("Drv", ("(" + huge + "),(" + huge + ")").c_str());
  debug->SetAttribute("SrvOpt", huge.c_str());
  debug->SetAttribute("SfMem", ("(0,0x0,0x10," + huge + ",1)" + huge).c_str());
  output->SetAttribute("OutName", ("0," + huge).c_str());
  ASSERT_EQ(Get(), 1);
  const unsigned char* d = record.Descriptor();
  EXPECT_EQ(record.Text(0x018, 2048), std::string(259, 'p'));
  for (size_t i = 0x018 + 260; i < 0x818; ++i) ASSERT_EQ(record.bytes[i], kFill) << "driverPath byte " << i;
  EXPECT_EQ(record.Text(0x818, 260), std::string(259, 'p'));
  EXPECT_EQ(TextAt(d, 0x000C, 260), std::string(259, 'p'));
  EXPECT_EQ(IntAt(d, 0x0110), 4);
  EXPECT_EQ(TextAt(d, 0x0114, 255), std::string(254, 'p'));
  EXPECT_EQ(TextAt(d, 0x0213, 4096), std::string(4095, 'p'));
  EXPECT_EQ(IntAt(d, 0x1214), 1);
  for (size_t i = 0; i < 32 * 276; ++i) ASSERT_EQ(d[0x1218 + i], 0) << "memory byte " << i;
}

// A cut leaves out a double-byte character that does not fit whole (錦 E5 5C, 乗 81 5C).
TEST_F(DebugSettings, CutsNeverSplitADoubleByteCharacter) {
  output->SetAttribute("OutName", ("0," + std::string(258, 'p') + "錦").c_str());
  debug->SetAttribute("SrvOpt", (std::string(4094, 'p') + "乗").c_str());
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(record.Text(0x818, 260), std::string(258, 'p'));
  EXPECT_EQ(TextAt(record.Descriptor(), 0x0213, 4096), std::string(4094, 'p'));
  output->SetAttribute("OutName", ("0," + std::string(254, 'p') + "錦").c_str());
  ASSERT_EQ(Get(), 1);
  EXPECT_EQ(record.Text(0x818, 260), std::string(254, 'p') + "錦.ou");
}

TEST_F(DebugSettings, DescriptorCallbacksWriteTheSection) {
  debug->SetAttribute("Drv", "(JDI 3),(C:\\old.dll)");
  ASSERT_EQ(Get(), 1);
  const unsigned char* d = record.Descriptor();
  TextCallback setDrvPath = CallbackAt(d, 0x0000);
  TextCallback setAppPath = CallbackAt(d, 0x0004);
  TextCallback setSrvOpt = CallbackAt(d, 0x0008);
  ASSERT_TRUE(setDrvPath && setAppPath && setSrvOpt);
  host.ClearCalls();

  setDrvPath("C:\\x(2)\\d.dll");
  EXPECT_STREQ(debug->Attribute("Drv"), "(JDI 3),(C:\\x<2>\\d.dll)");
  setDrvPath("D:\\new.dll");
  EXPECT_STREQ(debug->Attribute("Drv"), "(JDI 3),(D:\\new.dll)");
  setAppPath("C:\\app\\motor.out");
  EXPECT_STREQ(debug->Attribute("AppPath"), "C:\\app\\motor.out");
  setSrvOpt("-jtag");
  EXPECT_STREQ(debug->Attribute("SrvOpt"), "-jtag");
  std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
  ASSERT_EQ(updates.size(), 4u);
  for (const HostCall& u : updates) EXPECT_EQ(u.element, debug);
  // The attribute order of the section is kept; new ones are appended.
  EXPECT_EQ(updates.back().detail,
            "DbgType=0;sfSIM=0,1,(),();hwSIM=1,1,1,();Drv=(JDI 3),(D:\\new.dll);SrvOpt=-jtag;"
            "AppPath=C:\\app\\motor.out;");

  // Null texts, and a Drv without a first group, change nothing.
  host.ClearCalls();
  setDrvPath(nullptr);
  setAppPath(nullptr);
  setSrvOpt(nullptr);
  debug->SetAttribute("Drv", ")");
  setDrvPath("C:\\y.dll");
  EXPECT_STREQ(debug->Attribute("Drv"), ")");
  EXPECT_TRUE(host.CallsNamed("HostUpdateElement").empty());

  // Without an IAR_Debug section the callbacks do nothing.
  configuration->RemoveChild(debug);
  delete debug;
  debug = nullptr;
  setDrvPath("C:\\z.dll");
  setAppPath("a");
  setSrvOpt("s");
  EXPECT_TRUE(host.CallsNamed("HostUpdateElement").empty());
}
