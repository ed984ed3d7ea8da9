// Path macros and path utilities. Paths are byte strings in the ANSI code page with "\" as the
// separator; "case-insensitive" folds ASCII letters only. Every utility reports failure by an empty
// result or false.
#pragma once
#include <string>
#include <vector>

#include "project/DependencyTable.h"  // DependencyKey(const char*)

// The three directories behind the macros, given to the functions that use them as two folders:
//   "$PROJ_DIR$"     the project directory (projectDirectory, ends in "\")
//   "$TOOLKIT_DIR$"  the toolkit root's ARM subdirectory
//   "$EW_DIR$"       the toolkit root (toolkitRoot, ends in "\"; "" when no toolkit was found)
// A path beginning with "ARM" (no macro) is toolkit-relative too. PathMacros.h gives the forms that
// take the located toolkit's root and the open project's directory.

// Sets the project file behind "$PROJ_DIR$": its path, its directory (everything up to and including
// the last "\" or "/"; "" when there is none) and its title (the file name without extension).
// A null path clears all three.
void SetProjectFile(const char* path);
const std::string& ProjectPath();
const std::string& ProjectDirectory();
const std::string& ProjectTitle();

// The simulator libraries' folder the host named (HostContext field 1), ending in a separator;
// "" until set or for a null text.
void SetSimulatorFolder(const char* folder);
const std::string& SimulatorFolder();

// First rule that applies: contains "$TOOLKIT_DIR$" -> root + "\ARM" + path minus 13 characters;
// contains "$PROJ_DIR$" -> project directory + path minus 10; contains "$EW_DIR$" -> root + path
// minus 8; begins with "ARM" -> root + "\" + path; otherwise unchanged. The macro is assumed to
// stand at the start; doubled separators are left in place.
std::string ExpandPathMacros(const std::string& path, const std::string& toolkitRoot,
                             const std::string& projectDirectory);

// The stored form of an absolute path chosen in a dialog: "$PROJ_DIR$" + the project-relative
// path, unless a "$TOOLKIT_DIR$" or "$EW_DIR$" form is shorter; a path beginning with "ARM" gives
// "$TOOLKIT_DIR$" + the rest at once; otherwise the path unchanged.
std::string CollapsePathMacros(const std::string& path, const std::string& toolkitRoot,
                               const std::string& projectDirectory);

// The path relative to base (a directory ending in "\"), e.g. C:\P\src\a.c against C:\P\ gives
// src\a.c, C:\Other\x.c gives ..\Other\x.c, C:\P gives "". False (relative untouched) when the two
// share no leading directory, e.g. on another drive. The path is taken as written.
bool MakeRelativePath(const std::string& path, const std::string& base, std::string* relative);

// FullPath(ExpandPathMacros(path, ...)), or "" unless a file or directory exists there.
std::string ResolveExistingPath(const std::string& path, const std::string& toolkitRoot,
                                const std::string& projectDirectory);

// A path containing ":" unchanged; otherwise FullPath(directory + "\" + path).
std::string JoinProjectPath(const std::string& directory, const std::string& path);

// For an absolute path whose full path begins (case-insensitively) with the project directory:
// the rest after it. Otherwise the path unchanged.
std::string ProjectRelativePath(const std::string& path);

// FullPath with its ASCII letters upper-cased (UpperAscii); "" for an absent path.
inline std::string DependencyKey(const std::string& path) { return DependencyKey(path.c_str()); }

// The system's full path against the process's current directory; "" on failure or when the
// result would exceed 259 characters.
std::string FullPath(const std::string& path);

// False for "" and for a path starting with "."; true for one starting with "/" or "\"; otherwise
// true exactly when it contains ":".
bool IsAbsolutePath(const std::string& path);

// IsAbsolutePath(path) and an existing file (not a directory) there opens with read sharing.
bool FileExists(const std::string& path);

// Splits after the last "\" or "/": directory with its trailing separator, and the name. Without a
// separator the directory is "" and the name the whole path.
void SplitPath(const std::string& path, std::string* directory, std::string* name);

// From the name part of path: base before the last ".", extension after it (no dot). No "." gives
// the whole name and "".
void SplitFileName(const std::string& path, std::string* base, std::string* extension);

// The non-empty pieces between occurrences of separator, in order. An empty separator gives the
// text as one piece (when it is not empty).
std::vector<std::string> SplitList(const std::string& text, const std::string& separator);

// The maximal runs of characters that are not in separators, in order.
std::vector<std::string> SplitAtAny(const std::string& text, const std::string& separators);

// Every element but the last that is non-empty, each followed by separator, then the last element
// as it is (a list ending in "" yields a trailing separator).
std::string JoinList(const std::vector<std::string>& list, const std::string& separator);

// The directory of the library (or program) that contains this code, without a trailing "\";
// worked out on first use and cached; "" (and tried again next time) when the file name cannot
// be obtained.
std::string ModuleDirectory();
// ModuleDirectory() with its last component removed, without a trailing "\".
std::string HostDirectory();

// name and number as "[name, number]".
std::string FormatNameNumber(const std::string& name, int number);
