// The catch-all of the library's boundary: every entry point and every function the host calls
// directly runs its body through one of these, so nothing is thrown back into the host.
#pragma once

// Runs body and returns its result; an exception gives fallback instead.
template <typename R, typename F>
R Guarded(R fallback, F body) {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}
template <typename F>
void GuardedVoid(F body) {
  try {
    body();
  } catch (...) {
  }
}
