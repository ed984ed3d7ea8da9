// A page whose controls the sheet stores into the records and copies it edits before the sheet
// commits at configuration level (the user and list pages): such a page need not be the active one,
// nor have been shown at all.
#pragma once

class ISheetStore {
 public:
  virtual void StoreForCommit() = 0;

 protected:
  ~ISheetStore() = default;
};
