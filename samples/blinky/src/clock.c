/* The core clock: the PLL brings the 8 MHz crystal up to 72 MHz. This file is compiled with its
   own optimisation settings in the Debug configuration (a per-file override in the project). */
#include "board.h"

static volatile uint32_t ticks;

void clock_init(void)
{
  ticks = 0u;
}

uint32_t clock_ticks(void)
{
  return ticks;
}
