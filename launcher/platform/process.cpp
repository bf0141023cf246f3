/*
 * Creates a forked child that stops itself, reports start-up failures back through a close-on-exec
 * pipe, and execs the program once resumed. createSuspendedProcess must come first. resumeProcess
 * reads the pipe, where end of file means the exec succeeded. waitForProcess, terminateProcess and
 * closeProcess check the ended flag and failureFd, so each child is reaped once and the descriptor
 * closed once.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "command_line.h"

namespace platform {

namespace {

// In the child: no descriptor above standard error survives the exec.
void closeOnExecAboveStandardError() {
  // close_range marks every descriptor from 3 up; where it fails, each one below the open-file
  // limit, capped at 65536, is marked one by one.
  if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
  rlimit limit{};
  int last = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? static_cast<int>(limit.rlim_cur) : 65536;
  for (int fd = 3; fd < last; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
}

[[noreturn]] void failInChild(int failureFd) {
  // errno is saved first because write may change it; the parent reads these bytes to learn that
  // the child failed.
  int error = errno;
  ssize_t written = write(failureFd, &error, sizeof error);
  (void)written;
  _exit(127);
}

pid_t waitForChange(pid_t id, int& status, int options) {
  pid_t result;
  do {
    result = waitpid(id, &status, options);
  } while (result < 0 && errno == EINTR);
  return result;
}

}  // namespace

bool createSuspendedProcess(const char* commandLine, const char* workingFolder, Process& process) {
  // Everything the child needs is made before the fork.
  std::vector<std::string> arguments = splitCommandLine(commandLine);
  if (arguments.empty()) return false;
  // argv points into the strings of arguments, so arguments must live until execv.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int failurePipe[2];
  // With O_CLOEXEC a successful exec closes the child's copies of both ends, which the parent then
  // reads as end of file.
  if (pipe2(failurePipe, O_CLOEXEC) != 0) return false;

  const pid_t id = fork();
  if (id < 0) {
    close(failurePipe[0]);
    close(failurePipe[1]);
    return false;
  }
  if (id == 0) {
    if (setpgid(0, 0) != 0) failInChild(failurePipe[1]);
    closeOnExecAboveStandardError();
    // The parent's waitpid with WUNTRACED waits for this stop before reporting success.
    raise(SIGSTOP);
    // Resumed.
    if (chdir(workingFolder) != 0) failInChild(failurePipe[1]);
    execv(argv[0], argv.data());
    failInChild(failurePipe[1]);
  }

  close(failurePipe[1]);
  setpgid(id, id);  // also here, so that the group exists whichever runs first
  process = Process{id, failurePipe[0], false};
  int status = 0;
  // A child that ended instead, after a failed setpgid, has been reaped by this waitpid, so it is
  // marked as ended.
  if (waitForChange(id, status, WUNTRACED) == id && WIFSTOPPED(status)) return true;
  process.ended = true;  // it ended instead of stopping
  closeProcess(process);
  return false;
}

bool resumeProcess(Process& process) {
  // SIGCONT lets the child go on to chdir and execv.
  if (kill(process.id, SIGCONT) != 0) return false;
  int error = 0;
  ssize_t got;
  do {
    got = read(process.failureFd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(process.failureFd);
  process.failureFd = -1;
  if (got == 0) return true;  // the descriptor was closed by the exec: the program runs
  // Bytes read mean the child reported an errno and exited with 127; it is reaped before false is
  // returned.
  waitForProcess(process);
  return false;
}

void waitForProcess(Process& process) {
  // ended keeps a child from being waited for twice.
  if (process.ended) return;
  int status = 0;
  waitForChange(process.id, status, 0);
  process.ended = true;
}

void terminateProcess(Process& process) {
  if (process.ended) return;
  // SIGKILL ends even a stopped child, which is then reaped.
  kill(process.id, SIGKILL);
  waitForProcess(process);
}

void closeProcess(Process& process) {
  // Only a descriptor still held is closed, so closeProcess may follow resumeProcess without a
  // second close.
  if (process.failureFd >= 0) close(process.failureFd);
  process.failureFd = -1;
}

}  // namespace platform
