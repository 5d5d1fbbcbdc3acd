#pragma once

#include <string>
#include <vector>

/// What the program must settle with the system that runs it, before and while it plays.
namespace Process {

/// Puts /dev/null in place of any of standard input, output and error that the program was started without, so that
/// no file, lock or connection opened later takes one of their numbers and receives what is meant for them. The first
/// thing that the program does. False when /dev/null cannot be opened.
bool CoverStandardStreams();

/// From now on SIGPIPE and SIGXFSZ are ignored, so that a reader of the program's output that goes away costs only
/// that output, and a file that reaches the size limit fails its write (EFBIG) as on a full disk, which the game
/// handles, in place of ending the program. Programs that it starts get their default dispositions back.
void IgnoreWriteSignals();

/// From now on, the terminal going away (SIGHUP), an interrupt (SIGINT) and a request to end (SIGTERM) each ask the
/// game to quit as its window's close button does. Those that come within a second of the first, of any of the three,
/// are that one request: a logout sends SIGTERM and SIGHUP at once, a terminal that closes SIGHUP twice, and a
/// launcher may signal the program and its group. One that comes later, when the game has had time to end by itself
/// and has not, ends it at once by its default action, with nothing more saved.
void CatchQuitSignals();
/// Whether one of those signals has come.
bool QuitSignalled();

/// Starts the program `arguments[0]`, found on the path, with the arguments as they stand and never through a shell,
/// and the default signal dispositions and mask; does not wait for it. An earlier one that has ended is collected.
/// False, with errno set, when it cannot be started.
bool Start(const std::vector<std::string>& arguments);

}  // namespace Process
