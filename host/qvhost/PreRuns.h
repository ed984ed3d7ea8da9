// Compiles run ahead of their turn, for parallel builds. The planned compiles start at once, up to
// N at a time, each writing into private folders (PreRunOutputs.h). When the plug-in asks for the
// very same command in the same folder, the host waits for that run and hands over its result
// (output text and exit code) and puts its outputs in place, written at that moment; a command it
// did not plan runs as before. The plug-in thus still sees one tool at a time, in its own order.
//
// A result is handed over only when the files the tool read (the source and every file it reported
// opening) were last written before the run started; otherwise the command runs again in its turn.
// A worker takes a finished run's outputs into memory and removes its private folders at once, so
// runs nobody asked for (a build stopped or ended early) leave nothing. After Ctrl+C nothing is
// handed over: the build gets what a tool asked for after Ctrl+C gets (ToolRunner.h).
#pragma once
#include <vector>

#include "BuildPlan.h"

// Starts running the planned compiles, at most jobs at a time. Planned user commands that come
// before a compile (which may write what the compile reads) leave the whole plan to run in turn.
void StartPreRuns(const std::vector<PlannedTool>& plan, int jobs);

// HostRunTool's side: true when commandLine in folder was run ahead; its result is then in buffer
// (as CProcessRunner::Run fills it), *exitCode and *ran. False: run it now, as usual.
bool TakePreRun(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode, int* ran);

// The stop path (Ctrl+C): ends every running pre-run and starts no more. Safe from any thread, and
// to call again and again.
void StopPreRuns();

// After the build: stops what still runs, waits for the workers and removes the private folders.
void EndPreRuns();
