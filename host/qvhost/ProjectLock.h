// The lock that a command changing a project holds for its whole run: the file PROJECT.lock beside
// the project file, open without sharing and deleted when it is closed, so a run that dies (a kill,
// a crash) leaves nothing locked. Commands that only read the project take no lock.
#pragma once
#include <string>

class ProjectLock {
 public:
  enum Result { kTaken, kBusy, kFailed };

  ProjectLock() = default;
  ProjectLock(const ProjectLock&) = delete;
  ProjectLock& operator=(const ProjectLock&) = delete;
  ~ProjectLock() { Release(); }

  // Takes the lock of the project file projectPath, retrying for up to waitMilliseconds while
  // another run holds it. kBusy when it stayed held, kFailed (with *error) when the lock file
  // cannot be made at all.
  Result Take(const std::string& projectPath, unsigned waitMilliseconds, std::string* error);
  void Release();
  bool Held() const { return handle_ != nullptr; }

 private:
  void* handle_ = nullptr;
};
