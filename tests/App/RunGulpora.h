// Runs the gulpora program itself, as a player runs it, and collects what it says.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace AppTesting {

struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

inline Outcome RunGulpora(const std::string& arguments) {
  const std::string command = std::string(GULPORA_APP) + " " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
  return outcome;
}

}  // namespace AppTesting
