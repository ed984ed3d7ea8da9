#include "toolchain/ProfileWriter.h"

#include <vector>

#include "toolchain/OptionStore.h"
#include "toolchain/ProfileRecords.h"

bool RecordProfileToolDirectory(const std::string& libraryPath, const std::string& profile,
                                const std::string& toolDirectory) {
  COptionStore store;
  if (!store.Load(libraryPath)) return false;
  std::string text;
  store.ReadProfiles(&text);  // a missing value starts an empty list
  std::vector<ToolchainProfile> records = ParseProfiles(text);
  bool matched = false;
  for (ToolchainProfile& record : records) {
    if (record[0] != profile) continue;
    record[4] = toolDirectory + "?";
    matched = true;
  }
  if (!matched) {
    ToolchainProfile record;
    record[0] = profile;
    record[4] = toolDirectory + "?";
    records.push_back(record);
  }
  store.WriteProfiles(SerializeProfiles(records));
  return true;
}
