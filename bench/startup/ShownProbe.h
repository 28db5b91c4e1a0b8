// Start-up measurement shared by the calculator and the bare window: once the
// window is on screen (exposed and painted), prints the wall-clock time, the
// peak resident memory and the number of widgets, then ends the program.
#pragma once

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

class ShownProbe : public QObject {
 public:
  explicit ShownProbe(QWidget& window) : window_(window) {
    window_.winId();  // creates the native window, so it can be watched
    window_.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !reported_ && window_.windowHandle()->isExposed()) {
      reported_ = true;
      // The expose paints the window; report once that has finished.
      QTimer::singleShot(0, this, [this] { Report(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Report() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // To the file named by ZORVEX_PROBE_LOG where set (the benchmark's
    // runner discards the output), else to the output.
    const QByteArray log_path = qgetenv("ZORVEX_PROBE_LOG");
    std::FILE* out = log_path.isEmpty() ? stdout : std::fopen(log_path.constData(), "a");
    if (out == nullptr) out = stdout;
    std::fprintf(out, "shown_ns=%lld peak_rss_kb=%ld widgets=%lld\n",
                 static_cast<long long>(std::chrono::nanoseconds(now).count()), usage.ru_maxrss,
                 static_cast<long long>(window_.findChildren<QWidget*>().size() + 1));
    if (out == stdout) {
      std::fflush(stdout);
    } else {
      std::fclose(out);
    }
    QCoreApplication::quit();
  }

  QWidget& window_;
  bool reported_ = false;
};
