// The bilingual caption table the settings pages take their texts from: ids 0 to 153, each with a
// Chinese and an English text (bytes of code page 936).
#pragma once

constexpr unsigned kCaptionCount = 154;

// The entry in the language UseEnglish selects; for id >= kCaptionCount the text
// "ERROR : str(UINT nID) the nID is not valid".
const char* str(unsigned id);

// One column of the table regardless of the switch; the error text for id >= kCaptionCount.
const char* CaptionText(unsigned id, bool english);
