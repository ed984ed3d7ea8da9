/* Board description of the blinky sample: one LED on port A, pin 5, and a 72 MHz core clock. */
#ifndef BOARD_H
#define BOARD_H

#include <stdint.h>

#define BOARD_CORE_CLOCK_HZ 72000000u
#define BOARD_LED_PORT      0u
#define BOARD_LED_PIN       5u

/* Memory-mapped GPIO registers of the sample part. */
#define GPIO_BASE           0x40010800u
#define GPIO_ODR            (*(volatile uint32_t *)(GPIO_BASE + 0x0Cu))
#define GPIO_CRL            (*(volatile uint32_t *)(GPIO_BASE + 0x00u))

void clock_init(void);
uint32_t clock_ticks(void);

#endif
