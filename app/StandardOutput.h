// SPDX-License-Identifier: MIT
// The program's answers on standard output, checked: an answer that does not
// reach its reader (a full disk, a closed pipe) is never reported as given.
#pragma once

#include <QByteArray>

namespace standard_output {

// The exit status after output that could not be written (EX_IOERR).
inline constexpr int kCannotWrite = 74;

// Writes text and flushes it. On failure, says why on standard error and
// returns kCannotWrite; 0 otherwise.
int Write(const QByteArray& text);

}  // namespace standard_output
