// SPDX-License-Identifier: MIT
// The tools the registers ready to paste are meant for: a C compiler
// (ZORVEX_C_COMPILER, else cc) that builds a small program printing the
// header's values back, and sh sourcing the shell lines. Each test gets a
// directory of its own, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvex::testing {

// The nine integers of both forms, after the prefix "ZORVEX_".
inline constexpr std::array<const char*, 9> kRegisterIntegerKeys{
    "CLOCK_HZ", "MICROSTEPS", "FULL_STEPS", "PULSE_DIV", "VELOCITY",
    "RAMP_DIV", "AMAX",       "PMUL",       "PDIV"};

struct CommandResult {
  int status;
  std::string output;  // stdout and stderr
};

inline CommandResult RunCommand(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return {-1, "popen failed"};
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
    output.append(buffer.data(), n);
  }
  return {pclose(pipe.release()), output};
}

// KEY=value lines into a map.
inline std::map<std::string, std::string> Assignments(const std::string& lines) {
  std::map<std::string, std::string> values;
  std::size_t start = 0;
  while (start < lines.size()) {
    const std::size_t end = std::min(lines.find('\n', start), lines.size());
    const std::string line = lines.substr(start, end - start);
    if (const auto equals = line.find('='); equals != std::string::npos) {
      values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    start = end + 1;
  }
  return values;
}

class RegisterConsumers : public ::testing::Test {
 protected:
  using Path = std::filesystem::path;

  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zorvex-registers-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::string Quoted(const Path& path) { return "'" + path.string() + "'"; }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name) << text;
  }

  // Compiles the header, included twice (its guard), as strict C89, and runs
  // the program, which prints KEY=value for each integer.
  CommandResult CompileAndRun(const std::string& header) const {
    Write("zorvex_registers.h", header);
    std::string program =
        "#include <stdio.h>\n#include \"zorvex_registers.h\"\n#include \"zorvex_registers.h\"\n"
        "int main(void) {\n";
    for (const char* key : kRegisterIntegerKeys) {
      program += "  printf(\"" + std::string(key) + "=%ld\\n\", (long)ZORVEX_" + key + ");\n";
    }
    Write("print.c", program + "  return 0;\n}\n");
    const char* cc = std::getenv("ZORVEX_C_COMPILER");
    const CommandResult compiled =
        RunCommand(std::string(cc ? cc : "cc") + " -std=c89 -pedantic -Wall -Wextra -Werror -o " +
                   Quoted(dir_ / "print") + " " + Quoted(dir_ / "print.c"));
    if (compiled.status != 0) return compiled;
    return RunCommand(Quoted(dir_ / "print"));
  }

  // Sources the lines in sh, in the directory, and prints each key back as
  // KEY=value.
  CommandResult Source(const std::string& lines, const std::vector<std::string>& keys) const {
    Write("zorvex.env", lines);
    std::string script = "set -eu; cd " + Quoted(dir_) + "; . ./zorvex.env";
    for (const std::string& key : keys) {
      script += "; printf '%s=%s\\n' " + key + " \"$ZORVEX_" + key + "\"";
    }
    Write("print.sh", script + "\n");
    return RunCommand("/bin/sh " + Quoted(dir_ / "print.sh"));
  }

  bool CreatedAnythingBut(const std::vector<std::string>& expected) const {
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) return true;
    }
    return false;
  }

  Path dir_;
};

}  // namespace zorvex::testing
