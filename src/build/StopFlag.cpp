#include "build/StopFlag.h"

volatile unsigned char StopRequested = 0;
