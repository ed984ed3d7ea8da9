// Whole-file reads and crash-safe replacement of files.
#pragma once
#include <string>

// Reads the whole file; false with *error set when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string* data, std::string* error);
// Writes data to a temporary file beside path, flushes it to the disk and then puts it in place of
// path in one rename. If any step fails the temporary file is removed, path keeps its previous
// content, and *error says which step failed with the system's error code.
bool ReplaceFileAtomically(const std::string& path, const std::string& data, std::string* error);
// Deletes the temporary file that a replacement of path left behind when its run was killed. Only
// for a caller that knows no other run is replacing path.
void RemoveLeftoverTemporary(const std::string& path);
bool IsReadOnlyFile(const std::string& path);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// GetFullPathName of path ("" when it fails); backslashes throughout.
std::string AbsolutePath(const std::string& path);
// The folder part of a path including its final "\" ("" when there is none).
std::string FolderOf(const std::string& path);
