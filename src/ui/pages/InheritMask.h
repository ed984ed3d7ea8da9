// What the compiler and assembler pages share about inherited options: the check box states, the
// combo boxes' "inherit" item, and the "state_3" mask the two edit.
#pragma once
#include <string>

// Check box states, as the button reports them.
enum BoxState { kBoxClear = 0, kBoxChecked = 1, kBoxIndeterminate = 2 };

// The text of a combo box's last item at group or file level: "*默认上一级" / "*Default last level".
const char* InheritItemText();

// Pads mask with "1" up to length characters; a longer mask stays as it is.
void PadInheritMask(std::string& mask, size_t length);

// Sets the flag at index to "1" (inherited) or "0" (own value). An index past the mask's end
// changes nothing; the pages pad the mask first, so theirs are always inside.
void SetInheritFlag(std::string& mask, int index, bool inherited);

// Whether the flag at index is "1"; false past the mask's end.
bool InheritFlag(const std::string& mask, int index);
