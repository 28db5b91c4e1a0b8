// SPDX-License-Identifier: MIT
// The program's standard output, written so that a write that fails or stops
// short cannot pass unseen: a full disk, a closed descriptor, an error the
// file system reports only on closing.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

namespace zorvex::cli {

class StandardOutput {
 public:
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  std::ostream& Stream() { return stream_; }

  // Writes what is buffered and closes standard output. Returns what went
  // wrong with the first write that failed ("No space left on device"), or
  // nothing when every byte was written. Nothing may be written after it.
  std::optional<std::string> Finish();

 private:
  // Buffers the stream and writes it to the descriptor in full, keeping the
  // first error; after one, it writes nothing more.
  class Buffer : public std::streambuf {
   public:
    Buffer();
    int Error() const { return error_; }

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    bool WriteOut();
    std::array<char, 65536> bytes_{};
    int error_ = 0;
  };

  Buffer buffer_;
  std::ostream stream_;
};

}  // namespace zorvex::cli
