// Runs a program with a time limit and collects what it writes.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ProcessOutcome {
  bool timedOut = false;  // killed at the time limit
  bool exited = false;    // ended by exit (not by a signal)
  int exitStatus = -1;    // when exited
  int signal = 0;         // when ended by a signal
  std::string out;
  std::string err;
};

// Runs argv[0] (a path) with argv, without a shell; kills it (SIGKILL) when
// it is still running after `limit`.
ProcessOutcome runProcess(const std::vector<std::string>& argv, std::chrono::milliseconds limit);
