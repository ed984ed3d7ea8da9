// The commands of qvhost; each returns its exit code (HostSession.h).
#pragma once
#include "CommandLine.h"

int RunImport(const Arguments& args);
int RunBuild(const Arguments& args);
int RunRebuild(const Arguments& args);
int RunCompile(const Arguments& args);
int RunClean(const Arguments& args);
int RunConfigList(const Arguments& args);
int RunConfigAdd(const Arguments& args);
int RunConfigRename(const Arguments& args);
int RunConfigRemove(const Arguments& args);
int RunConfigSelect(const Arguments& args);
int RunFileAdd(const Arguments& args);
int RunFileRemove(const Arguments& args);
int RunGroupAdd(const Arguments& args);
int RunGroupRemove(const Arguments& args);
int RunExclude(const Arguments& args);
int RunInclude(const Arguments& args);
int RunDeps(const Arguments& args);
int RunIncludes(const Arguments& args);
int RunCompdb(const Arguments& args);
int RunDebugInfo(const Arguments& args);
int RunToolchain(const Arguments& args);
int RunDevice(const Arguments& args);
int RunSettings(const Arguments& args);
int RunVersion();  // qvhost --version, -V
int RunFileList(const Arguments& args);
int RunGroupList(const Arguments& args);
