// SPDX-License-Identifier: MIT
// Long texts in the window: fitting a text to a field's box at 40 and at
// 100,000 characters, and a 10,000-digit paste into a field, left by Tab,
// to the window repainted. Goals: 50 µs, 20 ms and 100 ms.
// Runs headless unless a platform is given (QT_QPA_PLATFORM).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "FittedNumber.h"
#include "SpinEditBase.h"
#include "ZorvexCalcMain.h"

namespace {

using zorvex::FieldId;

QFont FieldFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(11);
  return font;
}

// A text of `length` characters for a box of 82 pixels, the float fields':
// too long for it at any font, so that it is elided.
void FitText(benchmark::State& state) {
  const auto length = static_cast<qsizetype>(state.range(0));
  const QString text = "-1." + QString(length - 8, '7') + "E-123";
  const QFont font = FieldFont();
  for (auto _ : state) benchmark::DoNotOptimize(fitted_number::Fit(font, text, 82, "."));
  state.SetLabel(fitted_number::Fit(font, text, 82, ".").text.toStdString());
}
BENCHMARK(FitText)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(FitText)->Arg(100000)->Unit(benchmark::kMillisecond);

struct Paste {
  FieldId field;
  QString text;
};

// 10,000 digits pasted over a field's text and left by Tab: the nines become
// the largest integer, the zeros before a 7 stay (drawn elided), the float
// field shows its maximum.
const Paste& PasteOf(int index) {
  static const Paste pastes[] = {
      {FieldId::EditMotorFullSteps, QString(10000, '9')},
      {FieldId::EditMotorFullSteps, QString(9999, '0') + "7"},
      {FieldId::EditRPM, QString(10000, '9')},
  };
  return pastes[index];
}

void PasteLeftByTab(benchmark::State& state) {
  const Paste& paste = PasteOf(static_cast<int>(state.range(0)));
  TFormZorvexCalc window;
  window.show();
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) state.SkipWithError("the window is not active");
  auto* edit = window.findChild<SpinEditBase*>(zorvex::SpecOf(paste.field).name);
  QApplication::clipboard()->setText(paste.text);
  for (auto _ : state) {
    state.PauseTiming();
    window.Calc()[paste.field].SetText("2");
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    window.repaint();
    state.ResumeTiming();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Tab);
    window.repaint();
  }
  state.SetLabel(zorvex::SpecOf(paste.field).name + std::string(" shows ") +
                 edit->Drawn().text.toStdString());
}
BENCHMARK(PasteLeftByTab)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
