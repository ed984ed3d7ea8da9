// What the host may ask, one item per call, about headers and include directories. A call with
// restart set begins a new list and delivers its first item; later calls deliver the following
// items. An item is copied when the buffer is larger than it; otherwise the buffer receives empty
// text, and the item still counts as delivered. At the end, and on failure, the buffer receives
// empty text and the result is 0. Each list is a copy: a build meanwhile does not change it.
#pragma once

// The headers recorded for source, in their stored (byte) order, relative to the project directory
// when they lie under it.
int EnumFileDependencies(const char* source, char* buffer, int size, int restart);

// The active configuration's include directories: its IAR_CParam "StandInclude" under the toolkit
// root, the pieces of its "Dir", then the toolchain profile's include directories; a relative piece
// is resolved, and one that resolves to nothing gives an empty item.
int EnumIncludePaths(char* buffer, int size, int restart);
