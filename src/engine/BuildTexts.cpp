#include "engine/BuildTexts.h"

#include "project/Language.h"

const char* const kLineBuildStart = "---------- Build Project: %s, Target: %s ----------\r\n";
const char* const kLineCompiling = "Compiling ";
const char* const kLineAssembling = "Assembling ";
const char* const kLineFileName = "%s \r\n";
const char* const kLineUserCommand1 = "User Command #1:%s\r\n";
const char* const kLineUserCommand2 = "User Command #2:%s\r\n";
const char* const kLineUserCommandFailed = "--- Error: User command terminated,Exit code = %d\n";
const char* const kLineNote = "Note:";
const char* const kWordWarning = "Warning";
const char* const kWordLinkWarning = "Link Warning";
const char* const kWordError = "ERROR";
const char* const kWordLinkError = "Link ERROR";
const char* const kLineBadToolOutput =
    Localized("IAR 不正确，可能已损坏，或版本不是5.11", "IAR is not right: it may be damaged, or its version is not 5.11");
const char* const kLineResult = "Result: %d Error(s),%d Warning(s).\r\n";
const char* const kLineLinking = "Linking...";
const char* const kLineDone = "Done: %d Error(s),%d Warning(s).\r\n";
const char* const kLineFailed = "Failed: %d Error(s),%d Warning(s).\r\n";
const char* const kLineStopped = "Stop by user .";
const char* const kLineBadConfiguration =
    "Configuration name \"%s\" is not a folder name: nothing is built or cleaned";
const char* const kLinePathTooLong = "%s: ERROR[Path]: the full path of the source or of its object is longer than 259 characters";
const char* const kLineObjectClash = "%s: ERROR[Object]: its object %s is also the object of %s; rename one of the two sources";

const char* const kMsgNotSource =
    Localized("不能编译该文件，请确保该文件为源代码文件", "This file cannot be compiled; make sure that it is a source file");
const char* const kMsgNothingToBuild =
    Localized("工程中没有可编译的文件或者不存在可用的配置", "The project has no file to compile, or no configuration to use");
