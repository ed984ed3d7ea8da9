// Import of an IAR Embedded Workbench project file (.ewp) into the host's project tree: a
// "Configurations" element with one "Configuration" per .ewp configuration, whose four sections
// IAR_GENERAL, IAR_CParam, IAR_AsmParam and IAR_Linker are filled from the .ewp option blocks, and a
// "Files" element that mirrors the .ewp groups and files as "Filter" and "File" elements with their
// per-file sections and exclusions. Everything is written through the host's element callbacks.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "import/CorruptProject.h"
#include "import/NewerVersions.h"
#include "import/XmlReader.h"
#include "project/XmlElement.h"
#include "settings/Sections.h"

// ImportProject (entry slot +0x10): the active configuration name on success (never null), null on
// failure. Refuses a path whose extension is not exactly "ewp" with the message "请选择 .ewp 文件!";
// an unreadable or corrupt file shows "工程文件错误" ("project file is corrupt" in English), after an
// output line that says what was found where (CorruptProject.h). A configuration whose name is not a
// valid configuration name (ConfigurationName.h) makes the file corrupt; it is refused before any
// configuration is created. Elements created before a failure stay in the tree; the configuration
// folders the import created are removed again when they are still empty.
const char* ImportProject(CXmlElement* root, const char* path);

// Deepest nesting of the project tree that the host's project file holds, counted from the tree's
// root element: the root is level 1, Files 2, a top-level Filter or File 3, and the FilterConfig,
// FileConfig and per-file sections of a Filter or File one level below it. The host's file holds
// 1000 levels of elements, but its own root element wraps the tree and takes one of them, so the
// tree may be 999 deep: a tree at the host's limit is one it can write and read again. An import
// whose groups would build a deeper tree is refused as corrupt before anything is written.
const int kMaxProjectDepth = 999;

// Configurations saved by this major version of EWARM and later write the options of NewerVersions.
const int kFirstNewerMajor = 6;

// Why a block converter failed: the block, and the option that is missing or what else was wrong.
struct BlockFailure {
  std::string block;
  std::string detail;
};

// Option name -> its state values in file order; a later option of the same name replaces the list.
typedef std::unordered_map<std::string, std::vector<std::string>> OptionTable;

// One <option> while it is read.
struct OptionRecord {
  std::string name;
  std::string version;  // tells the numbering of the states (NewerVersions)
  std::vector<std::string> states;
};

// The section records the import fills. They persist across configurations and file-level blocks:
// what a block does not assign keeps the previous configuration's value (the default for the first).
struct ImportRecords {
  LinkerRecord linker = DefaultLinker();
  CParamRecord cparam = DefaultCParam();
  AsmParamRecord asmParam = DefaultAsmParam();
  GeneralRecord general = DefaultGeneral();
};

// The configuration folders an import created. Unless kept, they are removed again (the latest
// first) when the object goes, on every way out of a failed import; a folder that holds anything by
// then stays.
class CreatedFolders {
 public:
  CreatedFolders() = default;
  CreatedFolders(const CreatedFolders&) = delete;
  CreatedFolders& operator=(const CreatedFolders&) = delete;
  ~CreatedFolders();
  void Add(const std::string& folder) { folders_.push_back(folder); }
  void Keep() { folders_.clear(); }
  const std::vector<std::string>& folders() const { return folders_; }

 private:
  std::vector<std::string> folders_;
};

class CProjConvert {
 public:
  CProjConvert(CXmlElement* root, const char* path) : root_(root), path_(path ? path : "") {}

  // Loads the .ewp once, then the depth check, ConvertConfigurations, the override masks switch to
  // all '0', then ConvertFiles, all on that document.
  bool Convert();
  // First pass: configurations and their sections. loaded: LoadFile's result for reader; a document
  // that did not load is refused here, after the Configurations element is added.
  bool ConvertConfigurations(CXmlReader& reader, bool loaded);
  // Second pass, over the document the first pass read: groups and files.
  bool ConvertFiles(CXmlReader& reader);
  // The selected <group> and every group inside it, with an explicit stack: no recursion.
  bool ConvertGroup(CXmlReader& reader, CXmlElement* parent);
  bool ConvertFile(CXmlReader& reader, CXmlElement* parent);   // the selected <file>
  // Whether the groups and files under the reader's current element (the <project>) convert to a
  // tree no deeper than kMaxProjectDepth. The cursor is left as it was.
  static bool FitsProjectDepth(CXmlReader& reader);

  // Every <option> of the current <data> element; stops at the first that ReadOption refuses. With
  // versions, each option's <version> text too ("" without one).
  static void ReadOptions(OptionTable& table, CXmlReader& reader, OptionVersions* versions = nullptr);
  // The selected <option>: its name (required), version and states (references decoded).
  static bool ReadOption(OptionRecord& record, CXmlReader& reader);
  // "&#xHHHH;" (four hexadecimal digits) becomes the ANSI code page's bytes of that UTF-16 unit.
  static void DecodeHexCharRefs(std::string& text);
  // Selects the next n children of any name; false if fewer exist.
  static bool SkipChildren(CXmlReader& reader, int n);

  // Block converters: the reader's current element is a <configuration>. Each takes its <settings>
  // block, assigns the records, and on success leaves the block again; on failure it returns at once.
  bool ReadGeneral(CXmlReader& reader);
  bool ReadCompiler(CXmlReader& reader);  // with ReadOptimization
  bool ReadAssembler(CXmlReader& reader);
  bool ReadLinker(CXmlReader& reader);    // skips four blocks first
  void ReadOptimization(const OptionTable& table);  // gives up quietly: Optimization unchanged

  ImportRecords& records() { return records_; }
  // The configuration folders this conversion created; removed unless kept.
  CreatedFolders& createdFolders() { return createdFolders_; }

 private:
  // Moves reader (loaded: its LoadFile result) from the start of the document to its <project>
  // element; when the document did not load or has no <project>, shows the corrupt-file message
  // and returns false.
  bool OpenProject(CXmlReader& reader, bool loaded);
  // The first <configuration> whose name is not a valid configuration name: its <name> element (or
  // the configuration element, without one) is refused as corrupt. True when every name is valid;
  // the reader's cursor is then where it was.
  bool CheckConfigurationNames(CXmlReader& reader);
  // The corrupt-file refusal at the reader's selected child (or its current element).
  void RefuseAtCursor(const CXmlReader& reader, const std::string& what);
  // A pass of its own before anything is written: false, with the corrupt-file message, when the
  // groups are nested deeper than the project holds. A file that did not load (loaded false) or has
  // no <project> is left to the first pass, which reports it.
  bool CheckDepth(CXmlReader& reader, bool loaded);
  bool ConvertExclusions(CXmlReader& reader, CXmlElement* owner, const char* tag);
  bool ConvertFileConfiguration(CXmlReader& reader, CXmlElement* file, const std::string& path);
  // A <configuration> of a group: its ICCARM and AARM blocks, each where it is there, become the
  // group's IAR_CParam and IAR_AsmParam for that configuration.
  bool ConvertGroupConfiguration(CXmlReader& reader, CXmlElement* group);
  // Sets the output kind of the configuration just converted, and writes its notes as output lines.
  void ReportConfiguration(const std::string& name, CXmlElement* configuration);

  CXmlElement* root_;
  std::string path_;
  ImportRecords records_;
  CreatedFolders createdFolders_;
  BlockFailure failure_;
  std::vector<Approximation> notes_;  // of the blocks read since the last configuration
  int savedMajor_ = 0;                // of the configuration being read; carried when it names none
  int outputKind_ = -1;               // IAR_Output OutExe the General block gives, -1 for none
};

// Opens the next <settings> child of the current element (its <name> must equal wanted unless wanted
// is null) and reads its <data> into table (and the options' versions into versions, when given);
// the reader is then inside <data>. False when a part is missing or the name differs, with why
// saying which (when given). CloseBlock leaves <data> and <settings>.
bool OpenBlock(CXmlReader& reader, const char* wanted, OptionTable& table, OptionVersions* versions = nullptr,
               std::string* why = nullptr);
void CloseBlock(CXmlReader& reader);
// Moves the reader to just before the next <settings> child named wanted, so that OpenBlock takes
// it; false, with the reader after the last child, when no later block has that name.
bool FindBlock(CXmlReader& reader, const char* wanted);

