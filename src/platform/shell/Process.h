#pragma once

/// What the program must settle with the system that runs it, before and while it plays.
namespace Process {

/// Puts /dev/null in place of any of standard input, output and error that the program was started without, so that
/// no file, lock or connection opened later takes one of their numbers and receives what is meant for them. The first
/// thing that the program does. False when /dev/null cannot be opened.
bool CoverStandardStreams();

/// From now on, the terminal going away (SIGHUP), an interrupt (SIGINT) and a request to end (SIGTERM) each ask the
/// game to quit as its window's close button does; a second such signal ends it at once. SIGPIPE is ignored, so that a
/// reader of the program's output that goes away costs only that output.
void CatchQuitSignals();
/// Whether one of those signals has come.
bool QuitSignalled();

}  // namespace Process
