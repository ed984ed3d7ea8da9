#include "build/StopFlag.h"

std::atomic<bool> StopRequested{false};
