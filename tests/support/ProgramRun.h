#pragma once
// Runs a program the build made, for tests of its output and exit status.
// The program and its arguments go to it as a list, never through a shell,
// so paths with blanks (or any other character a shell reads) reach it as
// they are.
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kvtest {

struct ProgramRun {
  int status;          // the exit status, or -1 when the program did not end normally or could not start
  std::string output;  // standard output and standard error, interleaved as written
};

// Runs the program (a path, not looked up in PATH) with the arguments in the
// test's environment and waits for it to end. Its standard output and
// standard error both go into one pipe read here; its standard input is the
// test's.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments = {}) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {-1, std::string("pipe: ") + std::strerror(errno)};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    return {-1, "cannot start " + program + ": " + std::strerror(spawned)};
  }

  std::string output;
  char buffer[4096];
  for (;;) {
    const ssize_t read = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (read > 0) {
      output.append(buffer, static_cast<std::size_t>(read));
    } else if (read == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return {-1, output};
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace kvtest
