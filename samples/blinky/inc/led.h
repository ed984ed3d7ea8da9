/* The board's LED. */
#ifndef LED_H
#define LED_H

void led_init(void);
void led_toggle(void);

#endif
