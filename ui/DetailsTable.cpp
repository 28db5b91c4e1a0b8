// SPDX-License-Identifier: MIT
#include "DetailsTable.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <map>

DetailsTable::DetailsTable(const QString& name, const QString& caption, QWidget* parent)
    : QTableWidget(parent) {
  setObjectName(name);
  setAccessibleName(caption);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setTabKeyNavigation(false);  // Tab leaves the table; the arrows move within it
  setWordWrap(false);
  verticalHeader()->setVisible(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
}

void DetailsTable::SetRows(const QStringList& headings, const std::vector<QStringList>& rows,
                           int marked) {
  // Only what changed is written, and only the columns and rows it touched
  // are measured again: a Calculate moves a few figures and the marked row,
  // and measuring every cell of every table is the most of what an update
  // would cost otherwise.
  const int columns = static_cast<int>(headings.size());
  const int old_rows = rowCount();
  const int old_columns = columnCount();
  setColumnCount(columns);
  setRowCount(static_cast<int>(rows.size()));
  std::vector<bool> column_changed(static_cast<std::size_t>(columns), false);
  for (int c = 0; c < columns; ++c) {
    QTableWidgetItem* heading = horizontalHeaderItem(c);
    if (heading == nullptr) {
      heading = new QTableWidgetItem;
      setHorizontalHeaderItem(c, heading);
    }
    if (heading->text() != headings[c]) {
      heading->setText(headings[c]);
      column_changed[static_cast<std::size_t>(c)] = true;
    }
  }
  QFont bold = font();
  bold.setBold(true);
  for (int r = 0; r < rowCount(); ++r) {
    const QStringList& cells = rows[static_cast<std::size_t>(r)];
    bool row_changed = r >= old_rows;
    for (int c = 0; c < columns; ++c) {
      QTableWidgetItem* cell = item(r, c);
      if (cell == nullptr) {
        cell = new QTableWidgetItem;
        setItem(r, c, cell);
      }
      const QString text = c < cells.size() ? cells[c] : QString();
      const QFont& wanted = r == marked ? bold : font();
      if (cell->text() == text && cell->font() == wanted) continue;
      cell->setText(text);
      cell->setFont(wanted);
      row_changed = true;
      column_changed[static_cast<std::size_t>(c)] = true;
    }
    if (row_changed) resizeRowToContents(r);
  }
  // Rows gone may have held a column's widest text.
  const bool fewer_rows = rowCount() < old_rows;
  for (int c = 0; c < columns; ++c) {
    if (fewer_rows || c >= old_columns || column_changed[static_cast<std::size_t>(c)]) {
      resizeColumnToContents(c);
    }
  }
  FitHeight();
}

QString DetailsTable::SelectedText() const {
  std::map<int, std::map<int, QString>> cells;
  for (const QTableWidgetItem* cell : selectedItems())
    cells[cell->row()][cell->column()] = cell->text();
  QStringList lines;
  for (const auto& [row, columns] : cells) {
    QStringList line;
    for (const auto& [column, text] : columns) line << text;
    lines << line.join('\t');
  }
  return lines.join('\n');
}

void DetailsTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(SelectedText());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void DetailsTable::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    resizeColumnsToContents();
    resizeRowsToContents();
    FitHeight();
  }
}

void DetailsTable::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  FitHeight();  // the header's height is known once the style has polished it
}

void DetailsTable::FitHeight() {
  // Room for every row, the header and a horizontal scroll bar, whether or
  // not the columns need one.
  setFixedHeight(horizontalHeader()->sizeHint().height() + verticalHeader()->length() +
                 2 * frameWidth() + horizontalScrollBar()->sizeHint().height());
}
