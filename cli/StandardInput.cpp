// SPDX-License-Identifier: MIT
#include "StandardInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorvex::cli {

// Refills the buffer straight from the descriptor, retrying interrupted reads and waiting in
// poll() when no data is there yet. The stream sees an end of file after a failed read too, so a
// caller has to ask Problem() once reading stops. The first error stays in error_ and prevents
// further reads.
StandardInput::Buffer::int_type StandardInput::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  while (error_ == 0) {
    const ssize_t got = read(STDIN_FILENO, bytes_.data(), bytes_.size());
    if (got > 0) {
      setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
      return traits_type::to_int_type(*gptr());
    }
    if (got == 0) return traits_type::eof();
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // Input left non-blocking by whoever passed it on: wait for the data.
      pollfd ready{STDIN_FILENO, POLLIN, 0};
      if (poll(&ready, 1, -1) < 0 && errno != EINTR) error_ = errno;
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  return traits_type::eof();
}

StandardInput::StandardInput() : stream_(&buffer_) {}

std::optional<std::string> StandardInput::Problem() const {
  if (buffer_.Error() == 0) return std::nullopt;
  return std::string(std::strerror(buffer_.Error()));
}

}  // namespace zorvex::cli
