#include "engine/StopFlag.h"

std::atomic<bool> StopRequested{false};
