// SPDX-License-Identifier: MIT
// The locale's decimal separator under Emscripten, whose C library knows no
// locales: the JavaScript host's Intl data for the locale that LC_ALL,
// LC_NUMERIC or LANG names, in the order setlocale would look at them.
#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "LocaleSeparator.h"

// Writes the separator of `locale` ("de_DE.UTF-8" style) into `out`;
// 0 when the host does not know the locale.
// clang-format off
EM_JS(int, HostDecimalSeparator, (const char* locale, char* out, int size), {
  try {
    var tag = UTF8ToString(locale).split('.')[0].split('@')[0].split('_').join('-');
    var parts = new Intl.NumberFormat(tag).formatToParts(1.5);
    for (var i = 0; i < parts.length; ++i) {
      if (parts[i].type === 'decimal') {
        stringToUTF8(parts[i].value, out, size);
        return 1;
      }
    }
  } catch (e) {
  }
  return 0;
});
// clang-format on

namespace {

const char* LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

}  // namespace

namespace zorvex::cli {

std::string LocaleDecimalSeparator() {
  const std::string_view locale = LocaleName();
  if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return ".";
  std::array<char, 16> buffer{};
  if (HostDecimalSeparator(locale.data(), buffer.data(), static_cast<int>(buffer.size())) == 0 ||
      buffer[0] == '\0') {
    return ".";
  }
  return buffer.data();
}

}  // namespace zorvex::cli
