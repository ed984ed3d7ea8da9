// Every line the build engine writes to the host's build output, and its message-box texts. Each
// exists in one language only. The flag each line is written with is given beside it.
#pragma once

extern const char* const kLineBuildStart;        // "---------- Build Project: %s, Target: %s ----------\r\n", 0
extern const char* const kLineCompiling;         // "Compiling ", 0, then kLineFileName
extern const char* const kLineAssembling;        // "Assembling ", 0, then kLineFileName
extern const char* const kLineFileName;          // "%s \r\n": the file name (no directory)
extern const char* const kLineUserCommand1;      // "User Command #1:%s\r\n", 0, the quoted command
extern const char* const kLineUserCommand2;      // "User Command #2:%s\r\n", 0
extern const char* const kLineUserCommandFailed; // "--- Error: User command terminated,Exit code = %d\n", 0
extern const char* const kLineNote;              // "Note:" then the text, 1
extern const char* const kWordWarning;           // "Warning" (compiler)
extern const char* const kWordLinkWarning;       // "Link Warning" (linker, librarian)
extern const char* const kWordError;             // "ERROR"
extern const char* const kWordLinkError;         // "Link ERROR"
extern const char* const kLineBadToolOutput;     // "IAR 不正确，可能已损坏，或版本不是5.11" (English in the English build), 1
extern const char* const kLineResult;            // "Result: %d Error(s),%d Warning(s).\r\n", 1
extern const char* const kLineLinking;           // "Linking...", 1
extern const char* const kLineDone;              // "Done: %d Error(s),%d Warning(s).\r\n", 0
extern const char* const kLineFailed;            // "Failed: %d Error(s),%d Warning(s).\r\n", 0
extern const char* const kLineStopped;           // "Stop by user .", 1
extern const char* const kLineBadConfiguration;  // "Configuration name \"%s\" is not a folder name: ...", 1
extern const char* const kLinePathTooLong;       // "%s: ERROR[Path]: ...", 1: a source's paths do not fit
extern const char* const kLineObjectClash;       // "%s: ERROR[Object]: ...", 1: two sources, one object

// Message boxes (Chinese only).
extern const char* const kMsgNotSource;          // "不能编译该文件，请确保该文件为源代码文件"
extern const char* const kMsgNothingToBuild;     // "工程中没有可编译的文件或者不存在可用的配置"
