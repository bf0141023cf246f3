/*
 * Runs a program under a time limit and captures its standard output and error. runProcess spawns
 * the program with a pipe on each stream and reads both until they close or the deadline passes.
 * It then polls for the program's exit until the same deadline. A run past the deadline is killed
 * and reported as timed out, together with whatever output had arrived.
 */
#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace {

void throwSystemError(const char* what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    // O_CLOEXEC keeps the pipe ends out of the child, except where the spawn's dup2 places them on
    // its standard streams.
    if (pipe2(fds, O_CLOEXEC) != 0) throwSystemError("pipe2");
    read = fds[0];
    write = fds[1];
  }
};

int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

void recordStatus(ProcessOutcome& outcome, int status) {
  if (WIFEXITED(status)) {
    outcome.exited = true;
    outcome.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
}

}  // namespace

ProcessOutcome runProcess(const std::vector<std::string>& argv, std::chrono::milliseconds limit) {
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn takes args[0] as a path and does not search PATH.
  const int spawnError = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops its write ends; otherwise the reads below would never see end of file.
  close(out.write);
  close(err.write);
  if (spawnError != 0) {
    close(out.read);
    close(err.read);
    errno = spawnError;
    throwSystemError(("posix_spawn " + argv[0]).c_str());
  }

  ProcessOutcome outcome;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  pollfd fds[2] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}};
  std::string* sinks[2] = {&outcome.out, &outcome.err};
  int open = 2;
  while (open > 0 && !outcome.timedOut) {
    const int ready = poll(fds, 2, millisecondsUntil(deadline));
    if (ready < 0 && errno != EINTR) throwSystemError("poll");
    if (ready == 0) outcome.timedOut = true;
    for (int i = 0; i < 2 && ready > 0; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }

  int status = 0;
  // Both streams can close before the program exits, so its status is polled every millisecond
  // until the deadline.
  while (!outcome.timedOut) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      recordStatus(outcome, status);
      return outcome;
    }
    if (millisecondsUntil(deadline) == 0) {
      outcome.timedOut = true;
    } else {
      usleep(1000);
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return outcome;
}
