#include "ui/pages/DebugLogic.h"

#include <cstdio>
#include <cstring>

#include "cmdline/Device.h"
#include "debug/DebugLaunch.h"
#include "debug/DebugValues.h"
#include "debug/MemoryMap.h"
#include "debug/ValueScanner.h"
#include "ui/pages/UserLogic.h"
#include "win32/AnsiChars.h"

const StorageColumnInfo kStorageColumnInfo[kStorageColumns] = {
    {"Type", 50}, {"Start Address", 80}, {"Size", 60}, {"Load File", 230}, {"Download?", 70}};

std::vector<int> StorageColumnWidths(const int captionWidths[kStorageColumns]) {
  std::vector<int> widths;
  int taken = 0;
  for (int c = 0; c < kStorageColumns; ++c) {
    int w = kStorageColumnInfo[c].width;
    if (c != kColFile && captionWidths[c] > w) {
      taken += captionWidths[c] - w;
      w = captionWidths[c];
    }
    widths.push_back(w);
  }
  int file = widths[kColFile] - taken;
  widths[kColFile] = file > kMinLoadFileWidth ? file : kMinLoadFileWidth;
  return widths;
}

const char* const kNotReadySuffix = "\t\tis not ready! ";
const char* const kScriptFilter =
    "Initialization Script (*.init; *.ini)|*.init;*.ini|H-Jtag Init Script (*.hfc)|*.hfc|All Files (*.*)|*.*||";
const char* const kDriverFilter = "Emulation Driver (*.dll)|*.dll|All Files (*.*)|*.*|";
const char* const kLoadFileFilter = "All Files (*.*)|*.*|";

namespace {

MemoryRegion DefaultRegion() {
  MemoryRegion r = {};
  r.kind = 0;
  r.start = 0x20000000;
  r.size = 0x8000;
  strcpy(r.file, "c:\\Data.bin");
  r.download = 1;
  return r;
}

}  // namespace

bool ParseHexInput(const std::string& text, uint32_t* out) {
  ValueScanner s(text);
  uint32_t value = 0;
  if (!s.Hex(&value) || !s.AtEndAfterBlanks()) return false;
  *out = value;
  return true;
}

std::string HexCellText(uint32_t value) {
  char text[16];
  snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(value));
  return text;
}

void StorageModel::Load(const char* sfMem) {
  regions_.clear();
  if (sfMem) regions_ = ParseMemoryMap(sfMem);
}

std::string StorageModel::SfMem() const { return MemoryMapText(regions_); }

std::string StorageModel::CellText(int row, int column) const {
  const MemoryRegion& r = Region(row);
  switch (column) {
    case kColType: return r.kind == 0 ? "ROM" : "RAM";
    case kColStart: return HexCellText(r.start);
    case kColSize: return HexCellText(r.size);
    case kColFile: return BoundedText(r.file, sizeof r.file);
    case kColDownload: return r.download == 1 ? "Yes" : "No";
    default: return "";
  }
}

bool StorageModel::Add() {
  if (Count() >= kMaxAddedRegions) return false;
  regions_.push_back(DefaultRegion());
  return true;
}

bool StorageModel::Delete(int row) {
  if (row < 0 || row >= Count()) return false;
  regions_.erase(regions_.begin() + row);
  return true;
}

CellCommit StorageModel::Commit(int row, int column, const std::string& text) {
  if (row < 0 || row >= Count()) return kCellUnchanged;
  MemoryRegion& r = regions_[static_cast<size_t>(row)];
  const MemoryRegion before = r;
  switch (column) {
    case kColType: r.kind = text == "ROM" ? 0 : 1; break;
    case kColStart:
    case kColSize: {
      uint32_t value = 0;
      if (!ParseHexInput(text, &value)) return kCellBadNumber;
      (column == kColStart ? r.start : r.size) = value;
      break;
    }
    case kColFile:
      // SfMem cannot hold an empty name or one with "," or ")": the region would be lost on reading.
      if (text.empty() || FindFirstAnsiOf(text, ",)") != std::string::npos) return kCellUnchanged;
      if (!EqualsNoCase(text, BoundedText(r.file, sizeof r.file))) {
        memset(r.file, 0, sizeof r.file);
        CopyToField(r.file, sizeof r.file, text.c_str());
      }
      break;
    case kColDownload: r.download = text == "Yes" ? 1 : 0; break;
    default: return kCellUnchanged;
  }
  return memcmp(&before, &r, sizeof r) == 0 ? kCellUnchanged : kCellStored;
}

std::vector<std::string> CellChoices(int column) {
  if (column == kColType) return {"ROM", "RAM"};
  if (column == kColDownload) return {"Yes", "No"};
  return {};
}

DriverListChoice ChooseDriver(const std::vector<DriverEntry>& entries, int chosenType, int chosenNumber) {
  DriverListChoice c;
  c.type = chosenType;
  c.number = chosenNumber;
  if (entries.empty()) return c;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].type == chosenType && entries[i].number == chosenNumber) {
      c.marked = static_cast<int>(i);
      c.path = entries[i].path;
      break;
    }
  }
  if (c.path.empty()) {
    c.marked = 0;
    c.path = entries[0].path;
    c.type = entries[0].type;
    c.number = entries[0].number;
  }
  return c;
}

std::string PerConfigurationFile(const std::string& projectPath, const std::string& configuration) {
  size_t nameStart = FindLastAnsiOf(projectPath, "\\/");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = FindLastAnsiOf(projectPath, ".");
  if (dot == std::string::npos || dot < nameStart) return projectPath;
  return projectPath.substr(0, dot) + configuration + projectPath.substr(dot);
}

std::string ProjectRelativeChoice(const std::string& projectFile, const std::string& path) {
  return ProjectRelativeForm(path, projectFile);
}

int BigEndianFlag(const std::string& endianMode) { return EqualsNoCase(endianMode, "big") ? 1 : 0; }

std::string BoundedText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

std::string SimulatorLibraryPath(const std::string& folder, const DeviceRecord* device) {
  return folder + (IsCortexM3Device(device) ? "SarmCM3.dll" : "SArm.dll");
}

void FillXdiBlock(const XdiInputs& in, XdiConfigBlock* block) {
  memset(block, 0, sizeof *block);
  CopyToField(block->driverPath, sizeof block->driverPath, in.driverPath.c_str());
  CopyToField(block->driverOptions, sizeof block->driverOptions, in.options.c_str());
  block->hostWindow = in.hostWindow;
  block->device = in.device;
  block->configFile = in.configFile.c_str();
  block->bigEndian = in.bigEndian;
}

std::string XdiOptionsOut(const XdiConfigBlock& block) {
  std::string text = BoundedText(block.driverOptions, sizeof block.driverOptions);
  text.resize(AnsiPrefixLength(text.c_str(), kMaxServerOptions));
  return text;
}

std::string RunXdi(void* symbol, int type, int mode, const XdiInputs& in) {
  ConfigXdiFunction configure = reinterpret_cast<ConfigXdiFunction>(symbol);
  XdiConfigBlock block;
  FillXdiBlock(in, &block);
  if (configure) configure(type, mode, &block);
  return XdiOptionsOut(block);
}
