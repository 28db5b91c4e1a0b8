// SPDX-License-Identifier: MIT
// The program's standard input, read so that a failed read is told apart
// from its end: a batch must not pass a read error off as its last line.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <streambuf>
#include <string>

namespace zorvex::cli {

class StandardInput {
 public:
  StandardInput();
  StandardInput(const StandardInput&) = delete;
  StandardInput& operator=(const StandardInput&) = delete;

  std::istream& Stream() { return stream_; }

  // What went wrong with the read that failed ("Is a directory"), or
  // nothing when the input was read to its end (or not to the end yet).
  std::optional<std::string> Problem() const;

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer() = default;
    int Error() const { return error_; }

   protected:
    int_type underflow() override;

   private:
    std::array<char, 65536> bytes_{};
    int error_ = 0;
  };

  Buffer buffer_;
  std::istream stream_;
};

}  // namespace zorvex::cli
