// SPDX-License-Identifier: MIT
#include "WindowPrefill.h"

#include <QMessageBox>

#include "ActionRunner.h"
#include "LinkFragment.h"
#include "LinkOpening.h"
#include "ZorvexCalcMain.h"

namespace window_prefill {

namespace {

using zorvex::cli::WarningNote;

void Append(QStringList& sentences, const std::vector<zorvex::LinkNotice>& notices) {
  for (const zorvex::LinkNotice& notice : notices)
    sentences += QString::fromStdString(notice.message);
}

// The sentences follow the order of the steps: parsing, applying, running. LinkValuesNotShown
// comes after the click so that it sees the fields as the run left them. A fault in the run is
// caught inside BtnCalculateClick, so the sentences gathered so far still reach the caller.
QStringList OpenLink(TFormZorvexCalc& window, const std::string& text) {
  const zorvex::ParsedLink link = zorvex::ParseLink(text);
  QStringList sentences;
  Append(sentences, link.unused);
  Append(sentences, zorvex::ApplyLink(window.Calc(), link));
  window.BtnCalculateClick();
  Append(sentences, zorvex::LinkValuesNotShown(window.Calc(), link));
  return sentences;
}

QStringList ReplayOptions(TFormZorvexCalc& window,
                          const std::vector<zorvex::cli::Action>& actions) {
  // Calculating through the window's click handler, not the calculator directly, also refreshes
  // the results, the marks and the window's own notices.
  const zorvex::cli::RunReport report =
      zorvex::cli::RunActions(actions, window.Calc(), [&window] { window.BtnCalculateClick(); });
  QStringList sentences;
  for (const zorvex::cli::FaultNote& fault : report.errors) {
    sentences += QString::fromStdString(fault.place.Named() + ": " + fault.message);
  }
  for (const WarningNote& warning : report.warnings) {
    // The window's own notice names these after every run.
    if (warning.kind == WarningNote::Kind::Unreached ||
        warning.kind == WarningNote::Kind::Unparsed) {
      continue;
    }
    sentences += QString::fromStdString(warning.place.Named() + ": " + warning.message);
  }
  return sentences;
}

}  // namespace

// With both given, the link goes first, so the options act on the fields it leaves behind, and its
// sentences come first too.
QStringList Prefill(TFormZorvexCalc& window, const Settings& settings) {
  QStringList sentences;
  if (settings.link) sentences += OpenLink(window, *settings.link);
  if (!settings.actions.empty()) sentences += ReplayOptions(window, settings.actions);
  return sentences;
}

QMessageBox* ShowNotice(TFormZorvexCalc& window, const QStringList& sentences) {
  if (sentences.isEmpty()) return nullptr;
  auto* notice = new QMessageBox(
      QMessageBox::Warning, TFormZorvexCalc::kTitle,
      "Not everything given at start-up was used as given:", QMessageBox::Ok, &window);
  notice->setObjectName("PrefillNotice");
  notice->setInformativeText(sentences.join("\n\n"));
  notice->setWindowModality(Qt::NonModal);
  // The box deletes itself when closed, or goes with its parent window if that is destroyed first,
  // so the returned pointer is not the caller's to delete and dangles after closing.
  notice->setAttribute(Qt::WA_DeleteOnClose);
  notice->setAttribute(Qt::WA_ShowWithoutActivating);
  notice->show();
  return notice;
}

}  // namespace window_prefill
