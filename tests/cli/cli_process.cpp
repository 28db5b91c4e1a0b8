// SPDX-License-Identifier: MIT
#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
    read_end = ends[0];
    write_end = ends[1];
  }
};

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Reads the pipes until all are closed, so none can fill up and stall the
// child; a descriptor of -1 is no pipe.
void Drain(int out_fd, int err_fd, CliResult& result) {
  std::array<pollfd, 2> fds{{{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&result.out, &result.err};
  int open_count = (out_fd >= 0 ? 1 : 0) + (err_fd >= 0 ? 1 : 0);
  while (open_count > 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) throw std::runtime_error("poll failed");
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
}

// The command that starts the program: ZORVEX_CLI when set (a prefix such as
// "node /path/zorvexcalc-cli.js", split at blanks), else the one built here.
std::vector<std::string> CliCommand() {
  const char* prefix = std::getenv("ZORVEX_CLI");
  if (prefix == nullptr || *prefix == '\0') return {ZORVEX_CLI_PATH};
  std::vector<std::string> words;
  std::istringstream stream(prefix);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Starts the program with stdout to a pipe, or to `stdout_path` when given,
// and stdin from `stdin_path`.
CliResult Run(const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment, const std::string* stdout_path,
              const std::string& stdin_path = "/dev/null") {
  std::vector<std::string> argv_strings = CliCommand();
  argv_strings.insert(argv_strings.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env_strings = environment;
  std::vector<char*> argv = NullTerminated(argv_strings);
  std::vector<char*> envp = NullTerminated(env_strings);

  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdin_path.c_str(), O_RDONLY, 0);
  if (stdout_path != nullptr) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_path->c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    posix_spawn_file_actions_adddup2(&actions, out.write_end, STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, err.write_end, STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out.read_end);
  posix_spawn_file_actions_addclose(&actions, err.read_end);

  pid_t pid = 0;
  // posix_spawnp: a prefix may name its program without a path ("node").
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out.write_end);
  close(err.write_end);
  if (spawned != 0) {
    close(out.read_end);
    close(err.read_end);
    throw std::runtime_error("cannot start " + argv_strings[0]);
  }

  CliResult result;
  if (stdout_path != nullptr) close(out.read_end);
  Drain(stdout_path != nullptr ? -1 : out.read_end, err.read_end, result);
  int wait_status = 0;
  waitpid(pid, &wait_status, 0);
  if (WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
  return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment) {
  return Run(arguments, environment, nullptr);
}

bool ArgumentBytesArriveUnchanged() {
  const std::string program = CliCommand().front();
  const std::string name = program.substr(program.find_last_of('/') + 1);
  return name.rfind("node", 0) != 0;
}

CliResult RunCliWritingTo(const std::string& stdout_path, const std::vector<std::string>& arguments,
                          const std::vector<std::string>& environment) {
  return Run(arguments, environment, &stdout_path);
}

CliResult RunCliReading(const std::string& stdin_path, const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment) {
  return Run(arguments, environment, nullptr, stdin_path);
}

CliResult RunCliReadingWritingTo(const std::string& stdin_path, const std::string& stdout_path,
                                 const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment) {
  return Run(arguments, environment, &stdout_path, stdin_path);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}
