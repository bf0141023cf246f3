#pragma once
// Process control for the launcher, standing in for CreateProcessA (with
// CREATE_SUSPENDED | CREATE_NEW_PROCESS_GROUP), SetProcessAffinityMask,
// ResumeThread, WaitForSingleObject, TerminateProcess and CloseHandle.
//
// A created process is a forked child in a process group of its own that
// stops itself (SIGSTOP) before it runs anything of the program, and stays so
// until it is resumed (SIGCONT) or terminated (SIGKILL). Resuming lets it
// change to its working folder and execute the program
// (execv with the argument vector split from the command line: no shell, no
// search of PATH, the launcher's own environment). Descriptors other than
// standard input, output and error are not passed on to the program.

#include <cstdint>
#include <sys/types.h>

namespace platform {

struct Process {
  pid_t id = -1;
  int failureFd = -1;  // the child writes here why it could not start the program; closed on exec
  bool ended = false;  // its end has been waited for
};

// Creates the process for commandLine (split as command_line.h says; the
// first argument is the program's path) with workingFolder as its working
// folder, suspended. False when the command line is empty or the process
// cannot be created.
bool createSuspendedProcess(const char* commandLine, const char* workingFolder, Process& process);

// Restricts the process to the processors whose bits are set in mask (bit 0:
// processor 0). Defined apart (affinity.cpp) so that a program can be linked
// with another definition.
bool setProcessAffinityMask(const Process& process, std::uint64_t mask);

// Lets a suspended process run its program. False when the program could not
// be started (working folder or program file unusable); the process has then
// ended.
bool resumeProcess(Process& process);

// Waits without time limit until the process has ended.
void waitForProcess(Process& process);

// Ends a process that has not been resumed and waits until it has ended.
void terminateProcess(Process& process);

// Releases what the process record holds.
void closeProcess(Process& process);

}  // namespace platform
