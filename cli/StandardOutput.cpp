// SPDX-License-Identifier: MIT
#include "StandardOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvex::cli {

StandardOutput::Buffer::Buffer() { setp(bytes_.data(), bytes_.data() + bytes_.size()); }

bool StandardOutput::Buffer::WriteOut() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t written = write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
    if (written > 0) {
      next += written;  // a short write: the rest follows
    } else if (written < 0 && errno != EINTR) {
      error_ = errno;
    } else if (written == 0) {
      error_ = EIO;  // no progress and no reason given
    }
  }
  setp(bytes_.data(), bytes_.data() + bytes_.size());
  return error_ == 0;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type c) {
  if (!WriteOut()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int StandardOutput::Buffer::sync() { return WriteOut() ? 0 : -1; }

StandardOutput::StandardOutput() : stream_(&buffer_) {}

std::optional<std::string> StandardOutput::Finish() {
  stream_.flush();
  int error = buffer_.Error();
  if (error == 0 && stream_.fail()) error = EIO;
  // Some file systems report a failed write only when the file is closed.
  if (error == 0 && close(STDOUT_FILENO) != 0) error = errno;
  if (error == 0) return std::nullopt;
  return std::string(std::strerror(error));
}

}  // namespace zorvex::cli
