// What the device page tells the general page of the same sheet: the core of a newly chosen device.
#pragma once
#include <string>

class ICoreDisplay {
 public:
  // Keeps core as the page's core text and, while the page's window exists, shows it at once.
  virtual void ShowCore(const std::string& core) = 0;

 protected:
  ~ICoreDisplay() = default;
};
