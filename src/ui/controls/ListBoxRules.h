// The rules of the editable list box, apart from its window: what ending an edit does to the item,
// where a move or a drop takes an item, what a key does, and how the owner answers its in-place
// controls. Plain C++, no window code.
#pragma once
#include <cstdint>
#include <string>

// The item value of the placeholder row, drawn as "--- Last Item"; editing it creates a new item.
constexpr uint32_t kPlaceholderValue = 0x45424558;
constexpr const char* kPlaceholderText = "--- Last Item";

// What ending an edit does to the edited item.
enum class EditEnd { Keep, Replace, Remove };

// editorText is what the editor holds, oldText the item's text before the edit. Accepted (cancel
// false): an empty text removes the item, any other replaces its text (the item value stays).
// Cancelled: the item keeps its text; only an item that was empty before (a row just added by New
// or the placeholder) is removed, so that no empty row is left behind.
EditEnd EndEditAction(const std::string& editorText, const std::string& oldText, bool cancel);

// The neighbour an item at index swaps with among count items, or -1 when the move does nothing
// (up on the first, down on the last, or an index outside the list).
int MoveUpTarget(int index, int count);
int MoveDownTarget(int index, int count);

// Dragging the item at from and dropping it before the item at before (before == count or -1: past
// the last): the index the item ends up at, or -1 when nothing moves.
int DropIndex(int from, int before, int count);

// What a key does in the list box.
enum class ListKey { None, Edit, Remove, MoveUp, MoveDown };
// vk is the virtual-key code. F2 edits, Delete removes; with Ctrl held, Left or Up moves up and
// Right or Down moves down.
ListKey ListKeyAction(unsigned vk, bool control);

// The record an in-place control sends its owner with the registered message "ipc_CtrlMsg".
enum InPlaceKind { kInPlaceKey = 1, kInPlaceBrowse = 2, kInPlaceLostFocus = 3 };
constexpr unsigned kKeyEnter = 13, kKeyEscape = 27;

// How the owner answers a record: nothing, end the edit accepting or cancelling it, or browse.
enum class InPlaceAnswer { None, Accept, Cancel, Browse };
// kind and key as in the record; focusStaysInEdit is true when the window receiving the focus is the
// editor or its browse button (or a browse dialog is running), which ends nothing.
InPlaceAnswer AnswerInPlace(int kind, unsigned key, bool focusStaysInEdit);
