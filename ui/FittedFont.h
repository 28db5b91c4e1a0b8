// SPDX-License-Identifier: MIT
// The window's font: the face the layout was designed with where it is
// installed, otherwise a close sans-serif face, narrowed just enough that
// every caption fits the box the layout gives it.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

namespace fitted_font {

// The faces asked for, best first: the design face, then one the build
// installs with nearly the same widths.
QStringList PreferredFamilies();

// The first of PreferredFamilies() that is installed, at this pixel size;
// the platform's sans-serif face if none is.
QFont Preferred(int pixel_size);

struct Caption {
  QString text;
  int width;  // the box's width in pixels
};

// font, horizontally narrowed in steps of one percent (at most to 80%) until
// every caption's text fits its width.
QFont NarrowedToFit(QFont font, const std::vector<Caption>& captions);

}  // namespace fitted_font
