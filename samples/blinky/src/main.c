/* blinky: toggles the board's LED twice a second. */
#include "board.h"
#include "led.h"

extern void delay_cycles(uint32_t cycles);   /* lib/delay.o, prebuilt */
extern uint32_t math_div_round(uint32_t a, uint32_t b);  /* lib/libmath.a */

int main(void)
{
  clock_init();
  led_init();
  for (;;) {
    led_toggle();
    delay_cycles(math_div_round(BOARD_CORE_CLOCK_HZ, 2u));
  }
}
