// SPDX-License-Identifier: MIT
#include "RegisterCopyActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolTip>

#include "RegisterCHeader.h"
#include "RegisterShellVariables.h"
#include "ZorvexCalcMain.h"

namespace register_copy {

namespace {

// Long enough to read the notes; a plain confirmation goes sooner.
constexpr int kNotesShownMs = 15000;
constexpr int kConfirmationShownMs = 3000;

using Writer = zorvex::RegisterExport (*)(const zorvex::Calculator&);

// As rich text of escaped sentences: a note may quote a field's text, which
// must show as typed, never as markup.
QString Confirmation(const QString& what, const zorvex::RegisterExport& written) {
  QString first = what + " copied to the clipboard.";
  if (!written.complete) first += " Not every value could be written:";
  QString html = "<p>" + first.toHtmlEscaped() + "</p>";
  for (const zorvex::ExportNote& note : written.notes)
    html += "<p>" + QString::fromStdString(note.message).toHtmlEscaped() + "</p>";
  return html;
}

void Copy(TFormZorvexCalc& window, Writer write, const QString& what) {
  const zorvex::RegisterExport written = write(window.Calc());
  QGuiApplication::clipboard()->setText(QString::fromStdString(written.text));
  // Over the window's top left corner, clear of the fields' own tooltips.
  QToolTip::showText(window.mapToGlobal(QPoint(8, 8)), Confirmation(what, written), &window, {},
                     written.notes.empty() ? kConfirmationShownMs : kNotesShownMs);
}

QAction* CopyAction(TFormZorvexCalc& window, const char* name, const QString& caption, Writer write,
                    const QString& what) {
  auto* action = new QAction(caption, &window);
  action->setObjectName(name);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &window,
                   [&window, write, what] { Copy(window, write, what); });
  window.addAction(action);
  return action;
}

}  // namespace

QList<QAction*> AddActions(TFormZorvexCalc& window) {
  QAction* header = CopyAction(window, "ActionCopyCHeader", "Copy Registers as C Header",
                               &zorvex::RegistersAsCHeader, "The registers as a C header");
  header->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QAction* lines = CopyAction(window, "ActionCopyShellLines", "Copy Registers as Shell Lines",
                              &zorvex::RegistersAsShellVariables, "The registers as shell lines");
  // The window's own context menu lists its actions; the fields keep theirs.
  window.setContextMenuPolicy(Qt::ActionsContextMenu);
  return {header, lines};
}

}  // namespace register_copy
