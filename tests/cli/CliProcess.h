// Runs the zorvexcalc-cli binary and collects what it printed.
//
// The environment variable ZORVEX_CLI, when set, names the program instead of
// the binary built alongside the tests: a command prefix split on blanks, such
// as "node /path/zorvexcalc-cli.js" or "qemu-aarch64-static -L /usr/aarch64-linux-gnu
// /path/zorvexcalc-cli". The test process reads it; the program never sees it.
#pragma once

#include <string>
#include <vector>

struct CliResult {
  int status = -1;  // exit status, -1 when it did not exit normally
  std::string out;
  std::string err;
};

// `environment` replaces the inherited one entirely, so the locale is the
// test's choice ("C" unless it says otherwise).
CliResult RunCli(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {"LC_ALL=C"});
