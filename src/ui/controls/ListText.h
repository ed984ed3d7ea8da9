// The list text that the directory and file list dialog edits: items joined with ";" (the form of
// the Dir and ExtraLibrary attributes). Plain C++, no window code.
#pragma once
#include <string>
#include <vector>

// The items of a list text: the text is cut at every ";". Empty pieces between two separators are
// items too; the piece after the last ";" is an item only when the text does not end there. An
// empty text gives no items. "a;;b" gives a, "", b; "a;" gives a; ";" gives one empty item.
std::vector<std::string> SplitListText(const std::string& text);

// The list text of items: items 0 to n-2 each followed by ";", then item n-1; "" for no items.
std::string CollectListText(const std::vector<std::string>& items);
