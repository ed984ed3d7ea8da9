// The language switch of all texts: clear selects the Chinese texts, set the English ones. It is
// fixed when the library is built (OSTREVIN_ENGLISH); nothing at run time changes it.
#pragma once

extern const bool UseEnglish;

// The text in the current language.
inline const char* Localized(const char* chinese, const char* english) {
  return UseEnglish ? english : chinese;
}
