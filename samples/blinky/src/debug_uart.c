/* A polled debug UART. Excluded from the Release configuration. */
#include "board.h"
#include "debug_uart.h"

#define UART_DR (*(volatile uint32_t *)0x40013804u)

void debug_uart_init(void)
{
}

void debug_uart_puts(const char *text)
{
  while (*text) {
    UART_DR = (uint32_t)*text++;
  }
}
