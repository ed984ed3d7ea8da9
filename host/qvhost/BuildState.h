// The host's own guard for the header records of its builds.
//
// The plug-in records the headers of a C/C++ source when it compiles it; the records reach the
// project file only when this host saves it after the entry point returns. A run that ends in
// between (killed, or interrupted while saving) leaves fresh objects whose records are lost, and
// the plug-in's date test would take them for up to date although a header they include may change.
//
// So qvhost keeps, in a file of its own in the configuration's object folder (never in the project
// file), per C/C++ source the last-write time of the object whose header records the project file
// holds. Before a build, a source whose object has another time gets "cModify" 1 on its element:
// the flag the plug-in compiles a file for and resets afterwards. When the entry point returns the
// flags are put back as they were, so the project file changes only where the build changed it.
// Entries are advanced only once the project file has been saved; before the first tool runs the
// state is written as it stands, so that a run that ends at any moment leaves a state that does not
// cover what it compiled. A source whose object exists but has no entry yet (a project built by an
// earlier version) is taken as covered.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HostSession.h"

extern const char* const kBuildStateFileName;  // in the object folder

class CBuildState {
 public:
  // Reads the state of the session's active configuration and the current times of its C/C++
  // sources' objects. With flagUncovered (a build), sets "cModify" 1 on each source whose object the
  // state does not cover. Does nothing when the configuration is not found.
  CBuildState(HostSession& session, bool flagUncovered);
  CBuildState(const CBuildState&) = delete;
  CBuildState& operator=(const CBuildState&) = delete;

  // Writes the state as it stands before any object changes (once; at the first tool run).
  void BeforeFirstTool();
  // The entry point has returned: the flags set above are put back, and the state to commit is
  // worked out: a source whose object this run rewrote (and did not stop) is covered by its new
  // object, every other keeps its entry.
  void EntryPointReturned(bool stopped);
  // The project file holding this run's records is saved: the worked-out state is written.
  void CommitAfterSave();

 private:
  struct Source {
    CXmlElement* file;
    std::string relativePath;
    std::string object;
    uint64_t before;  // object's last-write time when the run began; 0: no object
  };
  struct FlagMark {
    CXmlElement* file;
    bool hadC, hadAs;
    std::string c, as;
  };
  bool Write(const std::map<std::string, uint64_t>& entries);

  bool active_ = false;
  std::string path_;                          // the state file
  std::vector<Source> sources_;
  std::map<std::string, uint64_t> onDisk_;    // as read; by "RelativePath"
  std::map<std::string, uint64_t> pending_;   // before the run: what the project file covers
  std::map<std::string, uint64_t> commit_;    // after the run
  std::vector<FlagMark> marks_;
  bool pendingWritten_ = false;
};
