// The C runtime's character conversions in the system's ANSI code page. qvhost and the plug-in share
// the process's C runtime (msvcrt.dll: the plug-in links its C++ runtime statically, not its C
// runtime), so the locale set here is the one under which the plug-in converts the UTF-8 names of
// an .ewp with wctomb; in the "C" locale every character past U+00FF would become "?".
#pragma once

// Sets LC_CTYPE to the ANSI code page (".936" on a Chinese system), as a Windows program that hands
// text to the C runtime does; the user's default locale where that is refused. Other categories
// (numbers, times) stay "C".
void UseAnsiCodePageInCRuntime();
