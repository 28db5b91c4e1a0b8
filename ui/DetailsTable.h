// SPDX-License-Identifier: MIT
// A read-only table of the Details window: every cell selectable, Ctrl+C
// copies the selection as tab-separated lines, and the table is as tall as
// its rows so that the window's own scrolling is the only one.
#pragma once

#include <QStringList>
#include <QTableWidget>
#include <vector>

class DetailsTable : public QTableWidget {
  Q_OBJECT

 public:
  // `name` is the object and accessible name; the caption is read with it.
  DetailsTable(const QString& name, const QString& caption, QWidget* parent);

  // Replaces the contents. A row listed in `marked` is shown in bold; the
  // caller says "current" in a cell too, for those who cannot see bold.
  void SetRows(const QStringList& headings, const std::vector<QStringList>& rows, int marked = -1);

  // The selected cells as tab-separated lines, row by row.
  QString SelectedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FitHeight();
};
