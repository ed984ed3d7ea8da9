/* A polled debug UART, built in the Debug configuration only. */
#ifndef DEBUG_UART_H
#define DEBUG_UART_H

void debug_uart_init(void);
void debug_uart_puts(const char *text);

#endif
