/* The LED on port A, pin 5, as a push-pull output. */
#include "board.h"
#include "led.h"

static uint32_t toggles;

void led_init(void)
{
  GPIO_CRL = (GPIO_CRL & ~(0xFu << (BOARD_LED_PIN * 4u))) | (0x2u << (BOARD_LED_PIN * 4u));
}

void led_toggle(void)
{
  uint32_t unused_mask = 0;  // sim: warning Pe177 variable "unused_mask" was declared but never referenced
  GPIO_ODR ^= 1u << BOARD_LED_PIN;
  ++toggles;
}
