// SPDX-License-Identifier: MIT
#include "LocaleSeparator.h"

#include <clocale>

namespace zorvex::cli {

// Copies the decimal point before going back to "C", because a later setlocale call may overwrite
// what localeconv returned.
std::string LocaleDecimalSeparator() {
  std::string separator = ".";
  if (std::setlocale(LC_ALL, "") != nullptr) {
    const char* point = std::localeconv()->decimal_point;
    if (point != nullptr && *point != '\0') separator = point;
  }
  std::setlocale(LC_ALL, "C");
  return separator;
}

}  // namespace zorvex::cli
