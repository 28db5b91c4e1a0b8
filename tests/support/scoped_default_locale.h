// SPDX-License-Identifier: MIT
// Sets Qt's default locale for the life of a scope and restores the one
// before it, so that no test leaks its locale into the next.
#pragma once

#include <QLocale>

namespace zorvex::testing {

class ScopedDefaultLocale {
 public:
  explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
  ~ScopedDefaultLocale() { QLocale::setDefault(previous_); }
  ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
  ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

 private:
  QLocale previous_;  // the default when the scope began
};

}  // namespace zorvex::testing
