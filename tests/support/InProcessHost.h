// A host for unit tests of the logic libraries: fills the host slots of the process's own
// interface table with recording callbacks that answer as the real host does, and empties the
// project model. One at a time.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/RecordingHost.h"  // HostCall, AttributeText

class InProcessHost {
 public:
  InProcessHost();
  ~InProcessHost();
  InProcessHost(const InProcessHost&) = delete;
  InProcessHost& operator=(const InProcessHost&) = delete;

  std::vector<HostCall> CallsNamed(const std::string& name) const;
  size_t Count(const std::string& name) const { return CallsNamed(name).size(); }

  std::vector<HostCall> calls;
  std::function<bool(CXmlElement* parent, const char* tag)> failAdd;  // true: HostAddElement fails

  static InProcessHost* current;
};
