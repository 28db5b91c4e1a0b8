// SPDX-License-Identifier: MIT
// A Details table filled again and again with new contents (only what
// changed is written and measured): it shows what a table filled once with
// the last contents shows, cell for cell, with the same marked row, column
// widths and height.
#include <gtest/gtest.h>

#include <QHeaderView>

#include "DetailsTable.h"

namespace {

// The arguments of one SetRows call. marked is the index of the row to stand out, or -1 for none.
struct Contents {
  QStringList headings;
  std::vector<QStringList> rows;
  int marked;
};

// All that is seen of a table.
struct Look {
  QStringList headings;
  std::vector<QStringList> cells;
  std::vector<int> bold_rows;
  std::vector<int> widths;
  int height;

  // Compares member by member, so a member added to Look takes part without further code; Describe
  // has to be extended by hand to show it.
  bool operator==(const Look&) const = default;
};

Look LookOf(const DetailsTable& table) {
  // Reads the table through its public interface. The items are used without a null check, so
  // SetRows must create one for each heading and cell, even where the text is empty.
  Look look{{}, {}, {}, {}, table.height()};
  for (int c = 0; c < table.columnCount(); ++c) {
    look.headings << table.horizontalHeaderItem(c)->text();
    look.widths.push_back(table.columnWidth(c));
  }
  for (int r = 0; r < table.rowCount(); ++r) {
    QStringList row;
    bool bold = false;
    for (int c = 0; c < table.columnCount(); ++c) {
      row << table.item(r, c)->text();
      // One bold cell is enough to count the row as marked, so a mark left behind in a single cell
      // shows up as a difference.
      bold = bold || table.item(r, c)->font().bold();
    }
    look.cells.push_back(row);
    if (bold) look.bold_rows.push_back(r);
  }
  return look;
}

std::string Describe(const Look& look) {
  std::string text = "headings " + look.headings.join('|').toStdString() + "; rows";
  for (const QStringList& row : look.cells) text += " [" + row.join('|').toStdString() + "]";
  text += "; bold";
  for (int row : look.bold_rows) text += " " + std::to_string(row);
  text += "; widths";
  for (int width : look.widths) text += " " + std::to_string(width);
  return text + "; height " + std::to_string(look.height);
}

TEST(DetailsTable, FilledAgainShowsWhatAFreshTableShows) {
  // Against "moved", the same shape with shorter texts in column 1 and the mark in row 2 instead
  // of 0: the column has to shrink and the old bold has to go.
  const Contents wide{{"Divider", "Slowest", "Current"},
                      {{"0", "0.00745058059692383 with a long tail", "current"},
                       {"1", "0.0149011611938477", ""},
                       {"2", "0.0298023223876953", ""}},
                      0};
  const Contents moved{{"Divider", "Slowest", "Current"},
                       {{"0", "0.00745", ""}, {"1", "0.0149", ""}, {"2", "0.0298", "current"}},
                       2};
  // Two columns and one row after three of each, with no mark.
  const Contents fewer{{"", "Microstep Freq. [Hz]"}, {{"Requested", "1000"}}, -1};
  // Headings of two lines make the header taller, which the height has to follow in both
  // directions.
  const Contents taller{{"", "Fastest\nMicrostep Freq. [Hz]", "Fastest\nRPS"},
                        {{"Requested", "2500", "25"},
                         {"Result", "2499.9 (Pulse_Div 3)", ""},
                         {"Difference", "-0.1", "0"},
                         {"Relative", "", ""}},
                        3};
  // The widest text of a column in a row that goes.
  const Contents long_tail{
      wide.headings, {{"0", "0.5", ""}, {"1", "0.25 and a long tail", ""}}, -1};
  // Keeps row 0 of long_tail and drops row 1, which held the widest text. No remaining cell
  // changes, yet column 1 must be measured again.
  const Contents head{wide.headings, {{"0", "0.5", ""}}, -1};
  // Pairs run in both orders cover growing and shrinking; "taller" twice in a row covers a refill
  // that changes nothing.
  const std::vector<std::vector<Contents>> sequences{
      {wide, moved},         {moved, wide},         {wide, fewer},           {fewer, wide},
      {wide, taller, fewer}, {taller, moved, wide}, {fewer, taller, taller}, {long_tail, head},
  };
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    SCOPED_TRACE("sequence " + std::to_string(i));
    DetailsTable again("Again", "Filled again", nullptr);
    for (const Contents& contents : sequences[i]) {
      again.SetRows(contents.headings, contents.rows, contents.marked);
    }
    const Contents& last = sequences[i].back();
    DetailsTable fresh("Fresh", "Filled once", nullptr);
    // The reference gets the last contents alone, so anything left over from earlier fills appears
    // as a difference.
    fresh.SetRows(last.headings, last.rows, last.marked);
    const Look seen = LookOf(again);
    EXPECT_TRUE(seen == LookOf(fresh)) << Describe(seen) << "\nfresh: " << Describe(LookOf(fresh));
  }
}

}  // namespace
