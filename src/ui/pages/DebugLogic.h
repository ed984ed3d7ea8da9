// What the debug page decides, without windows: the storage list's rows and cell commits, the
// driver list's choice, and the texts and names the page composes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "debug/DriverRegistry.h"
#include "debug/MemoryMap.h"
#include "debug/XdiConfigBlock.h"
#include "project/HostInterface.h"

// ---- the storage list (the simulator memory map) ----

enum StorageColumn { kColType = 0, kColStart, kColSize, kColFile, kColDownload, kStorageColumns };

struct StorageColumnInfo {
  const char* caption;
  int width;  // pixels
};
extern const StorageColumnInfo kStorageColumnInfo[kStorageColumns];
// The column widths for captions of the given widths (pixels): each column its own width or its
// caption's, whichever is wider; Load File gives up what the others took beyond their widths, down
// to kMinLoadFileWidth, so that the list keeps its width where it can.
const int kMinLoadFileWidth = 100;
std::vector<int> StorageColumnWidths(const int captionWidths[kStorageColumns]);

// Regions the ADD command allows, as many as a debug launch hands on; a hand-written SfMem may hold
// more and all of them are shown.
const int kMaxAddedRegions = kMaxMemoryRegions;
const int kStorageEditLimit = 1024;  // characters of the in-place edit box

// "%x" input as the start and size cells take it: blanks around, an optional "0x"; nothing else may
// follow the number, and a value beyond 32 bits is refused.
bool ParseHexInput(const std::string& text, uint32_t* out);
// "0x%x".
std::string HexCellText(uint32_t value);

enum CellCommit { kCellUnchanged, kCellStored, kCellBadNumber };

class StorageModel {
 public:
  // Reloads the records from SfMem (null: absent, no rows).
  void Load(const char* sfMem);
  // The SfMem value of the records ("" for none).
  std::string SfMem() const;

  int Count() const { return static_cast<int>(regions_.size()); }
  const MemoryRegion& Region(int row) const { return regions_[static_cast<size_t>(row)]; }
  // "ROM"/"RAM", "0x%x", "0x%x", the file, "Yes"/"No".
  std::string CellText(int row, int column) const;

  // Appends ROM 0x20000000 0x8000 c:\Data.bin Yes; false (nothing added) at kMaxAddedRegions rows or more.
  bool Add();
  // Removes a row; false for a row that does not exist.
  bool Delete(int row);
  // Puts an in-place editor's text into a cell: Type "ROM" -> 0 else 1; Start/Size hexadecimal
  // (kCellBadNumber leaves the record as it was); Load File stored (cut to 259 bytes of whole
  // characters) when it differs case-insensitively, refused when empty or holding "," or ")", which
  // SfMem cannot carry; Download "Yes" -> 1 else 0. kCellStored when the record changed.
  CellCommit Commit(int row, int column, const std::string& text);

 private:
  std::vector<MemoryRegion> regions_;
};

// The choices of the in-place drop-down list of a column (empty for the other columns).
std::vector<std::string> CellChoices(int column);

// ---- the driver list ----

extern const char* const kNotReadySuffix;  // "\t\tis not ready! "

struct DriverListChoice {
  int marked = -1;   // the marked row
  std::string path;  // the driver path
  int type = 0;
  int number = -1;
};

// The marked row and the driver path after filling the list from entries: the row whose type and
// number equal the chosen ones is marked and gives the path; when that gives no path, row 0 is
// marked and the first entry gives path, type and number. With no entries: nothing marked, no path,
// the chosen type and number unchanged.
DriverListChoice ChooseDriver(const std::vector<DriverEntry>& entries, int chosenType, int chosenNumber);

// ---- ConfigXDI ----

// What the page hands a simulator library's ConfigXDI.
struct XdiInputs {
  std::string driverPath;  // the marked row's path
  std::string options;     // the current SrvOpt
  HostWindow hostWindow = nullptr;
  const DeviceRecord* device = nullptr;
  std::string configFile;  // PerConfigurationFile
  int bigEndian = 0;
};

// The simulator library for the device: folder + "SarmCM3.dll" for a Cortex-M3, else "SArm.dll".
std::string SimulatorLibraryPath(const std::string& folder, const DeviceRecord* device);

// Fills block from in: the path and the options cut to whole characters that fit their fields, each
// with its terminator; the configuration file points into in.configFile, which must outlive the block.
void FillXdiBlock(const XdiInputs& in, XdiConfigBlock* block);
// The options the library left in the block, read up to the first zero byte or the field's end and
// cut to the kMaxServerOptions bytes SrvOpt holds (a double-byte character that does not fit whole
// is left out).
std::string XdiOptionsOut(const XdiConfigBlock& block);
// Fills a block, calls the ConfigXDI export at symbol (when not null) with type and mode, and
// returns the new SrvOpt.
std::string RunXdi(void* symbol, int type, int mode, const XdiInputs& in);

// ---- composed texts ----

// The project file path with the configuration's name inserted before the last "." of its file
// name (C:\p\demo.prj + Debug -> C:\p\demoDebug.prj); unchanged when the name has no "." (a "."
// in a folder name does not count).
std::string PerConfigurationFile(const std::string& projectPath, const std::string& configuration);

// ProjectRelativeForm(path, projectFile): the project-relative form of a chosen path against the
// project file's folder: the folder itself gives ".\", a path below it "." + the rest, anything else stays.
std::string ProjectRelativeChoice(const std::string& projectFile, const std::string& path);

// 1 when EndianMode is "big" in any case, else 0.
int BigEndianFlag(const std::string& endianMode);

// The text of a fixed field that need not hold a terminator: up to the first zero byte or size.
std::string BoundedText(const char* field, size_t size);

// The "…" file dialog filters, in the "|"-separated form.
extern const char* const kScriptFilter;
extern const char* const kDriverFilter;
extern const char* const kLoadFileFilter;
