// The caption table, both columns, against the texts it must hold.
#include <gtest/gtest.h>

#include <string>

#include "project/Language.h"
#include "toolchain/Captions.h"

namespace {

// One caption in both languages. The id is not stored: it is the position in kExpected, so the
// order of the rows carries meaning.
struct ExpectedCaption {
  const char* chinese;
  const char* english;
};

// Row n holds the texts of caption id n, and the trailing numbers only help the reader. A row
// inserted or removed in the middle shifts the ids of all rows after it. Equal texts still need
// their own rows: "Browse..." stands at 22, 30 and 45, and rows 20 and 27 share their Chinese text
// but differ in English. Where a row has %s placeholders, both columns have the same number of
// them, two in row 37 and one in rows 31, 32 and 127 to 132, so one set of arguments fits either
// language.
const ExpectedCaption kExpected[] = {
    {"IAR for ARM 工程配置", "IAR for ARM Project Setting"},  // 0
    {"文件配置", "File Setting"},  // 1
    {"组配置", "Group Setting"},  // 2
    {"确定", "OK"},  // 3
    {"取消", "Cancel"},  // 4
    {"应用(&A)", "&Apply"},  // 5
    {"设备", "Cpu"},  // 6
    {"通用", "General"},  // 7
    {"内核", "Core"},  // 8
    {"目标配置", "Target Configuration"},  // 9
    {"FPU", "FPU"},  // 10
    {"端点模式", "Endian Mode"},  // 11
    {"小端", "Little"},  // 12
    {"大端", "Big"},  // 13
    {"库配置", "Library Configuration"},  // 14
    {"库选择", "Library:"},  // 15
    {"描述", "Desc:"},  // 16
    {"路径", "Path:"},  // 17
    {"通用控制字符串", "Arguments"},  // 18
    {"输出", "Output"},  // 19
    {"输出文件", "Output File"},  // 20
    {"目标文件输出文件夹:", "Output File Directory: "},  // 21
    {"浏览...", "Browse..."},  // 22
    {"输出文件名", "Name of output file:"},  // 23
    {"产生调试信息", "Generate Debug Info"},  // 24
    {"产生额外输出", "Generate Extra Output"},  // 25
    {"输出类型", "Output format:"},  // 26
    {"输出文件", "Output file:"},  // 27
    {"列表", "List"},  // 28
    {"列表输出文件夹目录:", "Output Directory:"},  // 29
    {"浏览...", "Browse..."},  // 30
    {"汇编列表(&A):%s\\*.list", "&ASM List:%s"},  // 31
    {"C\\Cpp 编译列表(&C):%s\\*.list", "C\\&Cpp List:%s\\*.list"},  // 32
    {"汇编助记", "Assembler mnemonics"},  // 33
    {"包含源文件", "Include source"},  // 34
    {"诊断", "Diagnostics"},  // 35
    {"包含调用信息", "Include call frame info"},  // 36
    {"连接列表(&i):%s\\%s.map", "&Link List:%s\\%s.map"},  // 37
    {"生成日志", "Generate Log"},  // 38
    {"用户", "User"},  // 39
    {"汇编或者编译C\\C++文件前", "Before Compiler/Assembler"},  // 40
    {"运行用户程序#1", "Run exe #1"},  // 41
    {"运行用户程序#2", "Run exe #2"},  // 42
    {"构建工程之前", "Before Build/Rebuild"},  // 43
    {"构建工程之后", "After Build/Rebuild"},  // 44
    {"浏览...", "Browse..."},  // 45
    {"C\\C++", "C\\C++"},  // 46
    {"预处理符号定义", "Preprocessor symbol define"},  // 47
    {" 定义", "Define"},  // 48
    {"取消定义", "Undefine"},  // 49
    {"包含路径", "Path"},  // 50
    {"编译控制字符串", "Arguments"},  // 51
    {"语言及编码", "Language And Code"},  // 52
    {"支持多字节", "Mutibyte Support"},  // 53
    {"C", "C"},  // 54
    {"嵌入式C++", "Embedded C++"},  // 55
    {"扩展嵌入式C++", "Extend Embedded C++"},  // 56
    {"需要原型", "Require Prototypes"},  // 57
    {"无符号Char", "Unsigned Char"},  // 58
    {"有符号Char", "Signed"},  // 59
    {"宽松的ISO ANSI", "Relaxed ISO/ANSI"},  // 60
    {"允许扩展", "Allow IAR Extensions"},  // 61
    {"严格的ISO ANSI", "Strict ISO/ANSI"},  // 62
    {"产生 interwork c", "Generate interwork c"},  // 63
    {"Arm", "Arm"},  // 64
    {"Thumb", "Thumb"},  // 65
    {"语言", "Language"},  // 66
    {"语言一致性", "Conform"},  // 67
    {"处理器模式", "Processor"},  // 68
    {"优化等级", "Optimization    Level"},  // 69
    {"无", "None"},  // 70
    {"低", "Low"},  // 71
    {"中", "Medium"},  // 72
    {"高", "High"},  // 73
    {"高(平衡)", "High(Balanced)"},  // 74
    {"高(尺寸)", "High(Size)"},  // 75
    {"高(速度)", "High(Speed)"},  // 76
    {"产生调试信息", "Generate debug info"},  // 77
    {"忽略标准包含路径", "Ignore standard include"},  // 78
    {"使能备注", "Enable Remark"},  // 79
    {"警告即为错误", "Warnings as errors"},  // 80
    {"其余控制", "Extra Cmd"},  // 81
    {"汇编", "ASM"},  // 82
    {"语言", "Language"},  // 83
    {"大小写敏感", "Case Sensitive"},  // 84
    {"支持多字节", "Multibyte support"},  // 85
    {"生成调试信息", "Generate Debug Info"},  // 86
    {"宏引用字符:", "Macro quote characters:"},  // 87
    {"可指定寄存器名字...", "Enable alternative register names..."},  // 88
    {"启用警告", "Enable Warnings"},  // 89
    {"最大错误数:", "Max Error Number:"},  // 90
    {"不包含标准头文件", "Ignore Standard Include"},  // 91
    {"预处理符号定义", "Preprocessor symbol define"},  // 92
    {" 定义", "Define"},  // 93
    {"取消定义", "Undefine"},  // 94
    {"包含路径", "Path"},  // 95
    {"编译控制字符串", "Arguments"},  // 96
    {"语言及编码", "Language And Code"},  // 97
    {"其余控制", "Extra Cmd"},  // 98
    {"链接", "Link"},  // 99
    {"配置文件", "Configuration    file"},  // 100
    {"输入", "Input"},  // 101
    {"保留符号 (每行一个)", "&Keep symbols:(one per line)"},  // 102
    {"原始二进制 image", "Raw binary image file"},  // 103
    {"符号", "Symbol"},  // 104
    {"段", "Section"},  // 105
    {"对齐", "Align"},  // 106
    {"配置文件符号定义(每行一个)", "Cfg symbol define:(one per line)"},  // 107
    {"定义(每行一个)", "Define: (one per line)"},  // 108
    {"自动运行库", "Auto Run lib"},  // 109
    {"警告为错误", "Warn As Error"},  // 110
    {"使能 remarks", "Enable remark"},  // 111
    {"附加库", "Extra Lib"},  // 112
    {"其它控制", "Other Cmd"},  // 113
    {"链接控制字符串", "Arguments"},  // 114
    {"入口符号", "Entry symbol"},  // 115
    {"入口由应用程序定义", "Define by application"},  // 116
    {"调试", "Debug"},  // 117
    {"   种类:", "Category:"},  // 118
    {"基本设置", "Basic Setting"},  // 119
    {"软件仿真", "Software Simulation"},  // 120
    {"硬件调试", "Hardware Emulation"},  // 121
    {"调试文件", "Debug File"},  // 122
    {"调试目标", "Debug Target"},  // 123
    {"软件仿真", "Software Simulation"},  // 124
    {"硬件调试", "Hardware Emulation"},  // 125
    {"基本信息", "Basic Information"},  // 126
    {"生产商:           %s", "Vendor:          %s"},  // 127
    {"设备:             %s", "Device:           %s"},  // 128
    {"内核类型:         %s", "Core:             %s"},  // 129
    {"频率:             %s", "Frequence:     %s"},  // 130
    {"RAM:              %s", "RAM:              %s"},  // 131
    {"Flash:            %s", "Flash:             %s"},  // 132
    {"软件仿真配置", "Software Emluator Setting"},  // 133
    {"运行到 Main", "Run To Main"},  // 134
    {"加载调试信息", "Load Debug Info"},  // 135
    {"初始化脚本文件", "Init Script File"},  // 136
    {"存储配置(双击或者右键点击存储器列表区添加存储器定义)", "Storage configuration(double click or click mouse's right button)"},  // 137
    {"硬件调试配置", "Hardware Emulation Setting"},  // 138
    {"运行到 main", "Run to main"},  // 139
    {"装载调试信息", "Load debug info"},  // 140
    {"调试之前更新目标", "Update before debug"},  // 141
    {"目标驱动dll", "Target driver dll"},  // 142
    {"增加", "Add"},  // 143
    {"删除", "Delete"},  // 144
    {"配置", "Configure"},  // 145
    {"烧写", "Flash"},  // 146
    {"类型", "Type"},  // 147
    {"路径", "Path"},  // 148
    {"版本", "Version"},  // 149
    {"组属性", "Group Property"},  // 150
    {"文件属性", "File Property"},  // 151
    {"路径对话框", "Directories Dialog"},  // 152
    {"路径", "Directories"},  // 153
};

// Asks CaptionText for each language by its flag, false for Chinese and true for English, so both
// columns are checked whatever UseEnglish holds.
TEST(Captions, EveryEntryInBothLanguages) {
  // This has to be a fatal check: the loop below indexes kExpected up to kCaptionCount, and with
  // fewer rows than captions it would read past the end of the array.
  ASSERT_EQ(sizeof kExpected / sizeof kExpected[0], kCaptionCount);
  for (unsigned id = 0; id < kCaptionCount; ++id) {
    // Wrapping the result in std::string makes EXPECT_EQ compare characters instead of addresses.
    // The match is exact, so leading spaces (ids 48 and 93), runs of padding and the spelling of
    // each text count, and a wording change has to be made in the table and here together.
    EXPECT_EQ(std::string(CaptionText(id, false)), kExpected[id].chinese) << "id " << id;
    EXPECT_EQ(std::string(CaptionText(id, true)), kExpected[id].english) << "id " << id;
  }
}

// Here str picks the column itself. The test reads UseEnglish without setting it, so one run
// covers just the language in force, while the test above covers both.
TEST(Captions, StrFollowsTheLanguageSwitch) {
  // The expected column is chosen by the same switch that str follows. For id 3 that is "OK" when
  // UseEnglish is set and "确定" when it is not.
  for (unsigned id = 0; id < kCaptionCount; ++id)
    EXPECT_STREQ(str(id), UseEnglish ? kExpected[id].english : kExpected[id].chinese) << "id " << id;
  // A fixed text, independent of the table, for the Chinese setting alone; with English in force,
  // str(7) would give "General" and this check would not apply.
  if (!UseEnglish) {
    EXPECT_STREQ(str(7), "通用");
  }
}

// An id outside the table must yield a readable message, neither a null pointer nor a neighbouring
// string.
TEST(Captions, IdPastTheTableGivesTheErrorText) {
  // The last valid id is 153, so 154 is the first one past the end and catches a bound that is off
  // by one. 0xFFFFFFFF is what -1 becomes as an unsigned id; a signed comparison would take it for
  // less than the count and index before the table.
  for (unsigned id : {154u, 155u, 0xFFFFFFFFu}) {
    // Both entry points give the same message, and it stays the same when English is requested
    // explicitly, so the error text does not depend on the language.
    EXPECT_STREQ(str(id), "ERROR : str(UINT nID) the nID is not valid");
    EXPECT_STREQ(CaptionText(id, true), "ERROR : str(UINT nID) the nID is not valid");
  }
}

}  // namespace
