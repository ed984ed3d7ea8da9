// Where a compile run ahead of its turn writes: the command line with its output arguments (the
// object, listing files and folders) turned to private folders, and the way back, so that the
// outputs and the printed text name the real places once the result is handed over.
#pragma once
#include <string>
#include <vector>

struct OutputFolder {
  std::string real;       // the folder the command names, without a final "\"
  std::string temporary;  // the private folder that takes its place, without a final "\"
};

struct RedirectedCommand {
  std::string commandLine;             // the command with the private folders in it
  std::vector<OutputFolder> folders;   // one per distinct output folder
  std::string object;                  // the object path as the command names it ("" when none)
  std::string objectTemporary;         // where the run writes it instead
};

// Rewrites the output arguments of a compiler or assembler command line as the plug-in composes it
// (the tool path, then arguments in double quotes, a directory followed by one "\"): the values of
// "-o" and "--output", of the compiler's listing options ("-lC" and the like, followed by a folder
// or a file), of the assembler's "-L<folder>" and "-l <file>". Output folder k becomes
// temporaryRoot + "\oNNN". False when the command is not in that form, names an output option it
// cannot redirect (an empty "-L", "--dependencies") or has no object: it is then not run ahead.
bool RedirectOutputs(const std::string& commandLine, const std::string& temporaryRoot, RedirectedCommand* out);

// text with every private folder of command replaced by its real folder.
std::string RestoreRealFolders(const std::string& text, const RedirectedCommand& command);

// An output file's content made to name the real folders. A text file is rewritten; a binary one
// (it holds a zero byte) is left as the tool wrote it, and false says that it names a private
// folder: a path of another length cannot be put into it without corrupting it, so the compile
// must run again in its turn.
bool RestoreRealFoldersInFile(std::string* content, const RedirectedCommand& command);

// The values of the "$$FILEPATH" fields of tagged tool output: the files the tool opened.
std::vector<std::string> OpenedFiles(const std::string& output);
