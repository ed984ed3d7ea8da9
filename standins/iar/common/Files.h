// File and path helpers of the simulated tools (ANSI paths, backslash separators).
#pragma once
#include <string>

// The whole file into data; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& data);
// Writes data to path, creating missing folders on the way; false when it fails.
bool WriteWholeFile(const std::string& path, const std::string& data);
// Removes a stale output; a missing file is not an error.
void RemoveFile(const std::string& path);

bool FileExists(const std::string& path);       // a file, not a folder
bool FolderExists(const std::string& path);

// The full path (against the current folder); path itself when the system cannot make one.
std::string FullPath(const std::string& path);
// The folder part of path, without its trailing separator; "" when there is none.
std::string FolderOf(const std::string& path);
// The name part of path, and that name without its extension.
std::string NameOf(const std::string& path);
std::string StemOf(const std::string& path);
// folder joined with name by exactly one separator; name alone when folder is empty or name is absolute.
std::string JoinPath(const std::string& folder, const std::string& name);
bool IsAbsolute(const std::string& path);
// True when path names a folder rather than a file: it ends in a separator or is an existing folder.
bool NamesFolder(const std::string& path);
// An upper-cased key for a full path, for sets of files (file names ignore case).
std::string PathKey(const std::string& fullPath);
