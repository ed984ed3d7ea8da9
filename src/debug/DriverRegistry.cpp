/*
 * Keeps the list of debug driver libraries in the registry, one key per interface kind.
 * EnumerateDrivers has to run first, since it opens the list keys that QueryDrvDll and
 * RemoveDriver write to. Reading, numbering and removal all go through ForEachDriverValue, which
 * hands each readable value to a callback along with a context pointer. Numbers come from the
 * value names on every call, so no separate count has to be kept in step.
 */
#include "debug/DriverRegistry.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "project/ShowMessage.h"
#include "win32/RegistryValueNames.h"

const char* const kDebuggerKeyPath = "Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger";
const char* const kDriverKeyPath = "Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger\\TargetDlls";

namespace {

// These three tables are indexed by DriverType, so their order must match the enum's values.
const char* const kTypeNames[3] = {"RDI", "JDI", "AGDI"};
const char* const kEntryNames[3] = {"WinRDI_GetRDIProcVec", "GetJDI", "AG_Init"};
const char* const kListNames[3] = {"RDIs", "JDIs", "AGDIs"};

const char* const kKeyMissingMessage = "Not found key in the Registry Table!";
const size_t kMaxValueName = 254;  // a name buffer of 255 characters
const size_t kMaxPath = 260;       // a zero-filled data buffer of 261 bytes

bool ValidType(int type) { return type >= 0 && type < 3; }

// The decimal reading of a value name as the C library reads it; 0 when there are no digits.
int NameNumber(const std::string& name) {
  // strtol saturates at the limits of long, and the checks below then hold the result within int,
  // so an overlong name still gives a defined number.
  long n = strtol(name.c_str(), nullptr, 10);
  if (n > INT_MAX) return INT_MAX;
  if (n < INT_MIN) return INT_MIN;
  return static_cast<int>(n);
}

void CollectNumber(const DriverEntry& entry, void* context) {
  static_cast<std::set<int>*>(context)->insert(entry.number);
}

void AppendEntry(const DriverEntry& entry, void* context) {
  static_cast<std::vector<DriverEntry>*>(context)->push_back(entry);
}

// A callback gets a single context pointer, so the entry to match and the key to delete from
// travel together. Both are borrowed and need to live only for the walk.
struct Removal {
  const DriverEntry* target;
  CRegistryKey* key;
};

void RemoveMatching(const DriverEntry& entry, void* context) {
  Removal* r = static_cast<Removal*>(context);
  // The number alone does not identify a value, since "abc" and "0" both read as 0; the path must
  // match as well.
  if (entry.number != r->target->number || entry.path != r->target->path) return;
  char name[254];
  snprintf(name, sizeof name, "%d", entry.number);
  r->key->DeleteValue(name);
}

}  // namespace

const char* DriverTypeName(int type) { return ValidType(type) ? kTypeNames[type] : nullptr; }
const char* DriverEntryName(int type) { return ValidType(type) ? kEntryNames[type] : nullptr; }

std::string DriverListKeyPath(int type) {
  return ValidType(type) ? std::string(kDriverKeyPath) + "\\" + kListNames[type] : std::string();
}

DriverRegistry::DriverRegistry() {
  if (!debugger_.Create(RegistryRoot::kCurrentUser, kDebuggerKeyPath)) ShowMessage(kKeyMissingMessage, 0);
  if (!drivers_.Create(RegistryRoot::kCurrentUser, kDriverKeyPath)) ShowMessage(kKeyMissingMessage, 0);
}

void DriverRegistry::ForEachDriverValue(const CRegistryKey& key, const std::string& keyPath, int type,
                                        DriverValueCallback callback, void* context) {
  if (!key.ok()) return;
  // The names are taken first, so a callback that deletes a value does not shift the walk.
  std::vector<std::string> names;
  if (!ListRegistryValueNames(RegistryRoot::kCurrentUser, keyPath, kMaxValueName, &names)) return;
  for (const std::string& name : names) {
    DriverEntry entry;
    if (!key.ReadString(name, kMaxPath, &entry.path)) continue;
    entry.number = NameNumber(name);
    entry.type = type;
    callback(entry, context);
  }
}

void DriverRegistry::EnumerateDrivers(std::vector<DriverEntry>* out) {
  // This order differs from the enum's numeric order, so the lists are indexed by type and not by
  // position in the loop.
  static const int kOrder[3] = {kDriverRdi, kDriverAgdi, kDriverJdi};
  for (int type : kOrder) {
    std::string path = DriverListKeyPath(type);
    // Opens the list, or creates it empty when it does not exist yet.
    if (!lists_[type].Create(RegistryRoot::kCurrentUser, path)) continue;
    ForEachDriverValue(lists_[type], path, type, AppendEntry, out);
  }
}

void DriverRegistry::QueryDrvDll(const DriverEntry& entry) {
  if (!ValidType(entry.type)) return;
  CRegistryKey& key = lists_[entry.type];
  if (!key.ok()) return;
  // The single pass below depends on the set being sorted and free of duplicates.
  std::set<int> numbers;
  ForEachDriverValue(key, DriverListKeyPath(entry.type), entry.type, CollectNumber, &numbers);
  // The smallest free number from 0 up; names that read as negative numbers take none of them.
  int n = 0;
  // With -3, 0, 1 and 3 in use, -3 is passed over, 0 and 1 raise n to 2, and 3 ends the search, so
  // 2 is taken. An empty list gives 0.
  for (int used : numbers) {
    if (used < n) continue;
    if (used != n) break;
    ++n;
  }
  char name[254];
  snprintf(name, sizeof name, "%d", n);
  // The entry's own number is neither used nor updated; a caller learns the new one by enumerating
  // again.
  key.WriteString(name, entry.path);
}

void DriverRegistry::RemoveDriver(const DriverEntry& entry) {
  if (!ValidType(entry.type)) return;
  CRegistryKey& key = lists_[entry.type];
  if (!key.ok()) return;
  // The removal points at the caller's entry and the open list key, which both outlast the walk.
  Removal removal = {&entry, &key};
  ForEachDriverValue(key, DriverListKeyPath(entry.type), entry.type, RemoveMatching, &removal);
}
