// SPDX-License-Identifier: MIT
#include "StandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace standard_output {

int Write(const QByteArray& text) {
  // Cleared so that an older error is not reported as the cause.
  errno = 0;
  const std::size_t size = static_cast<std::size_t>(text.size());
  // fwrite may only fill the buffer, so a full disk can first show at the flush.
  const bool written = std::fwrite(text.constData(), 1, size, stdout) == size &&
                       std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (written) return 0;
  // Saved before further library calls can change errno; 0 gives the general text.
  const int cause = errno;
  std::fprintf(stderr, "ZorvexCalc: cannot write to standard output: %s\n",
               cause != 0 ? std::strerror(cause) : "write failed");
  return kCannotWrite;
}

}  // namespace standard_output
