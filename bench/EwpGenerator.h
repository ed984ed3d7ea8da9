// Generates .ewp-shaped project text for benchmarks: configurations with the ten settings blocks in
// the order the workbench writes them, then groups of files with exclusions and per-file overrides.
// Plain standard C++, shared by the native reader benchmark and the import benchmark.
#pragma once
#include <initializer_list>
#include <string>

struct EwpShape {
  int configurations = 2;
  int groups = 10;
  int filesPerGroup = 10;
  // General, ICCARM, AARM and ILINK get the full number, OBJCOPY and IARCHIVE a quarter, and the
  // other blocks none.
  int fillerOptions = 20;         // extra options per block, read and ignored by the import
  int overrideEvery = 10;         // every n-th file carries a per-file configuration (0 = none)
  int excludeEvery = 7;           // every n-th file is excluded in the first configuration (0 = none)
  const char* encoding = "iso-8859-1";  // null: no XML declaration
};

// Appends indented XML lines to the caller's string, which is held by reference and must outlive
// the writer. No nesting is tracked: each call is given its depth, and the caller must close what
// it opens at the same depth.
class EwpWriter {
 public:
  explicit EwpWriter(std::string& out) : out_(out) {}

  // Depth must not be negative, because the cast to size_t would turn it into a huge count of
  // spaces.
  void Line(int depth, const std::string& text) {
    out_.append(size_t(depth) * 2, ' ');
    out_ += text;
    out_ += "\r\n";
  }
  // The text goes in verbatim, without XML escaping, so it must not contain characters such as &
  // or <.
  void Leaf(int depth, const char* tag, const std::string& text) {
    Line(depth, std::string("<") + tag + ">" + text + "</" + tag + ">");
  }
  void Option(int depth, const std::string& name, const std::string& state) {
    Line(depth, "<option>");
    Leaf(depth + 1, "name", name);
    Leaf(depth + 1, "state", state);
    Line(depth, "</option>");
  }
  // A braced state picks this overload even with a single item. {""} therefore writes a version
  // and <state/>, while a plain "" goes to the overload above and writes an empty <state></state>
  // pair without a version.
  void Option(int depth, const std::string& name, std::initializer_list<const char*> states) {
    Line(depth, "<option>");
    Leaf(depth + 1, "name", name);
    Leaf(depth + 1, "version", "1");
    for (const char* s : states) {
      // Reads the first character to detect an empty state, so the pointers must not be null.
      if (*s) Leaf(depth + 1, "state", s);
      else Line(depth + 1, "<state/>");
    }
    Line(depth, "</option>");
  }
  // Leaves both <settings> and <data> open. Options belong at depth + 2, and EndBlock must follow
  // with the same depth.
  void BeginBlock(int depth, const char* name) {
    Line(depth, "<settings>");
    Leaf(depth + 1, "name", name);
    Leaf(depth + 1, "archiveVersion", "2");
    Line(depth + 1, "<data>");
    Leaf(depth + 2, "version", "17");
    Leaf(depth + 2, "wantNonLocal", "1");
    Leaf(depth + 2, "debug", "1");
  }
  void EndBlock(int depth) {
    Line(depth + 1, "</data>");
    Line(depth, "</settings>");
  }
  // States cycle through 0, 1 and 2: prefix "G" with count 4 gives GExtra0 to GExtra3 with states
  // 0, 1, 2, 0. A count of zero writes nothing.
  void Filler(int depth, const char* prefix, int count) {
    for (int i = 0; i < count; ++i) Option(depth, std::string(prefix) + "Extra" + std::to_string(i), std::to_string(i % 3));
  }

  void General(int depth, int filler) {
    BeginBlock(depth, "General");
    Option(depth + 2, "ExePath", "Debug\\Exe");
    Option(depth + 2, "ObjPath", "Debug\\Obj");
    Option(depth + 2, "GEndianMode", "0");
    Option(depth + 2, "FPU", "0");
    Option(depth + 2, "GRuntimeLibSelect", "1");
    Option(depth + 2, "RTConfigPath2", "$TOOLKIT_DIR$\\INC\\DLib_Config_Normal.h");
    Option(depth + 2, "GenLowLevelInterface", "1");
    Filler(depth + 2, "G", filler);
    EndBlock(depth);
  }
  // The given defines become the first CCDefines state, which tells a configuration's block
  // ("DEBUG=1") from a per-file one ("FILE_LEVEL").
  void Compiler(int depth, int filler, const char* defines) {
    BeginBlock(depth, "ICCARM");
    Option(depth + 2, "CCDefines", {defines, "USE_STDPERIPH_DRIVER"});
    Option(depth + 2, "CCEnableRemarks", "0");
    Option(depth + 2, "CCDiagSuppress", "Pa050");
    Option(depth + 2, "CCDiagRemark", "");
    Option(depth + 2, "CCDiagWarning", "");
    Option(depth + 2, "CCDiagError", "");
    Option(depth + 2, "CCDebugInfo", "1");
    Option(depth + 2, "IExtraOptions", {""});
    Option(depth + 2, "CCLangConformance", "0");
    Option(depth + 2, "CCSignedPlainChar", "1");
    Option(depth + 2, "CCRequirePrototypes", "0");
    Option(depth + 2, "CCMultibyteSupport", "0");
    Option(depth + 2, "CCDiagWarnAreErr", "0");
    Option(depth + 2, "CCLangSelect", "0");
    Option(depth + 2, "CCIncludePath2", {"$PROJ_DIR$\\inc", "$PROJ_DIR$\\..\\lib"});
    Option(depth + 2, "CCStdIncCheck", "0");
    Option(depth + 2, "IInterwork2", "0");
    Option(depth + 2, "IProcessorMode2", "1");
    Option(depth + 2, "CCOptLevel", "3");
    Option(depth + 2, "CCOptStrategy", "1");
    Filler(depth + 2, "CC", filler);
    EndBlock(depth);
  }
  void Assembler(int depth, int filler) {
    BeginBlock(depth, "AARM");
    Option(depth + 2, "AIgnoreStdInclude", "0");
    Option(depth + 2, "ADebug", "1");
    Option(depth + 2, "ACaseSensitivity", "1");
    Option(depth + 2, "AMultibyteSupport", "0");
    Option(depth + 2, "MacroChars", "0");
    Option(depth + 2, "AltRegisterNames", "0");
    Option(depth + 2, "TabSpacing", "8");
    Option(depth + 2, "AWarnEnable", "1");
    Option(depth + 2, "ALimitErrorsCheck", "0");
    Option(depth + 2, "ALimitErrorsEdit", "100");
    Option(depth + 2, "ADefines", {""});
    Option(depth + 2, "AUserIncludes", {"$PROJ_DIR$\\inc"});
    Option(depth + 2, "AExtraOptionsCheckV2", "0");
    Option(depth + 2, "AExtraOptionsV2", {""});
    Option(depth + 2, "AList", "0");
    Filler(depth + 2, "A", filler);
    EndBlock(depth);
  }
  void Linker(int depth, int filler) {
    BeginBlock(depth, "ILINK");
    Option(depth + 2, "IlinkKeepSymbols", {""});
    Option(depth + 2, "IlinkRawBinaryFile", "");
    Option(depth + 2, "IlinkDefines", {""});
    Option(depth + 2, "IlinkConfigDefines", {""});
    Option(depth + 2, "IlinkMapFile", "1");
    Option(depth + 2, "IlinkLogFile", "0");
    Option(depth + 2, "IlinkIcfOverride", "0");
    Option(depth + 2, "IlinkEnableRemarks", "0");
    Option(depth + 2, "IlinkWarningsAreErrors", "0");
    Option(depth + 2, "IlinkUseExtraOptions", "0");
    Option(depth + 2, "IlinkExtraOptions", {""});
    Option(depth + 2, "IlinkAutoLibEnable", "1");
    Option(depth + 2, "IlinkAdditionalLibs", {""});
    Option(depth + 2, "IlinkOverrideProgramEntryLabel", "0");
    Option(depth + 2, "IlinkProgramEntryLabelSelect", "0");
    Option(depth + 2, "IlinkProgramEntryLabel", "__iar_program_start");
    Filler(depth + 2, "Il", filler);
    EndBlock(depth);
  }
  void Small(int depth, const char* name, int filler) {
    BeginBlock(depth, name);
    Filler(depth + 2, name, filler);
    EndBlock(depth);
  }

  void Configuration(int depth, const std::string& name, const char* debug, int filler) {
    Line(depth, "<configuration>");
    Leaf(depth + 1, "name", name);
    Line(depth + 1, "<toolchain>");
    Leaf(depth + 2, "name", "ARM");
    Line(depth + 1, "</toolchain>");
    Leaf(depth + 1, "debug", debug);
    General(depth + 1, filler);
    Compiler(depth + 1, filler, "DEBUG=1");
    Assembler(depth + 1, filler);
    // Integer division: 20 filler options give 5 here, and fewer than 4 give none.
    Small(depth + 1, "OBJCOPY", filler / 4);
    Small(depth + 1, "CUSTOM", 0);
    Small(depth + 1, "BICOMP", 0);
    Small(depth + 1, "BUILDACTION", 0);
    Linker(depth + 1, filler);
    Small(depth + 1, "IARCHIVE", filler / 4);
    Small(depth + 1, "BILINK", 0);
    Line(depth, "</configuration>");
  }

 private:
  std::string& out_;
};

// Index 0 gives Debug, 1 Release, 2 Config2. Overrides and exclusions call this with 0, so they
// name the first configuration exactly as it was written.
inline std::string ConfigurationName(int i) { return i == 0 ? "Debug" : i == 1 ? "Release" : "Config" + std::to_string(i); }

inline std::string GenerateEwp(const EwpShape& shape) {
  std::string out;
  EwpWriter w(out);
  if (shape.encoding) w.Line(0, std::string("<?xml version=\"1.0\" encoding=\"") + shape.encoding + "\"?>");
  // Written even without a declaration, in which case the text starts with an empty line.
  out += "\r\n";
  w.Line(0, "<project>");
  w.Leaf(1, "fileVersion", "1");
  for (int c = 0; c < shape.configurations; ++c)
    w.Configuration(1, ConfigurationName(c), c == 0 ? "1" : "0", shape.fillerOptions);
  // Runs on across groups, unlike f, so the extension, override and exclusion patterns do not
  // restart with each group.
  int file = 0;
  for (int g = 0; g < shape.groups; ++g) {
    w.Line(1, "<group>");
    w.Leaf(2, "name", "Group" + std::to_string(g));
    for (int f = 0; f < shape.filesPerGroup; ++f, ++file) {
      // Every run of five files holds three .c files, then one .h and one .s.
      const char* ext = file % 5 == 4 ? ".s" : file % 5 == 3 ? ".h" : ".c";
      w.Line(2, "<file>");
      w.Leaf(3, "name", "$PROJ_DIR$\\src\\g" + std::to_string(g) + "\\file" + std::to_string(f) + ext);
      // The zero test comes first, so the remainder is never taken with a divisor of 0. With the
      // default of 10, the files hit are 0, 10, 20 and so on, which are all .c; an interval of 7
      // also reaches file 14, a .s file.
      if (shape.overrideEvery && file % shape.overrideEvery == 0) {
        w.Line(3, "<configuration>");
        w.Leaf(4, "name", ConfigurationName(0));
        // ext[1] is the letter after the dot. Only .s files get an assembler block; a header that
        // is hit gets the compiler block like a .c file.
        if (ext[1] == 's') w.Assembler(4, 0);
        else w.Compiler(4, 0, "FILE_LEVEL");
        w.Line(3, "</configuration>");
      }
      // Independent of the override: with the defaults, files 0 and 70 carry both, the
      // configuration first.
      if (shape.excludeEvery && file % shape.excludeEvery == 0) {
        w.Line(3, "<excluded>");
        w.Leaf(4, "configuration", ConfigurationName(0));
        w.Line(3, "</excluded>");
      }
      w.Line(2, "</file>");
    }
    w.Line(1, "</group>");
  }
  w.Line(0, "</project>");
  return out;
}

// A shape of about the given size in bytes: 4 configurations, the rest in groups of 50 files.
inline EwpShape ShapeOfSize(size_t bytes) {
  EwpShape shape;
  shape.configurations = 4;
  shape.fillerOptions = 40;
  shape.filesPerGroup = 50;
  // Generating one group and then none, with identical configurations, makes the difference in
  // length the cost of a group. It is an estimate: the first 50 files hold 8 exclusions and the
  // next 50 hold 7, and names grow as numbers gain digits.
  std::string probe = GenerateEwp([&] {
    EwpShape one = shape;
    one.groups = 1;
    return one;
  }());
  EwpShape none = shape;
  none.groups = 0;
  size_t base = GenerateEwp(none).size();
  size_t perGroup = probe.size() - base;
  // The comparison keeps the unsigned subtraction from wrapping; a target no larger than the
  // configurations alone gets one group. Otherwise the division rounds down and one group is
  // added: with a base of 1000, 300 per group and a target of 1700, 700 / 300 gives 2, so 3
  // groups, about 1900 bytes.
  shape.groups = bytes > base ? int((bytes - base) / perGroup) + 1 : 1;
  return shape;
}
