// Why qvhost cannot open a window. Wine ties a prefix's desktop to the display of the first
// program of its session: a program started without a display (or under another one) leaves the
// session without this one until every program of the session has ended, a few seconds later.
// A program inside that session cannot wait for it to end; it can only say what holds it.
#pragma once
#include <string>

// The reason to print when no window could be made: no display at all, or a display the session
// of this prefix does not use, with the programs that keep that session alive and how to free it.
std::string NoWindowReason(const std::string& command);
