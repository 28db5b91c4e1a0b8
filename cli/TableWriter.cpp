// SPDX-License-Identifier: MIT
#include "TableWriter.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "WindowDescription.h"

namespace zorvex::cli {

namespace {

namespace layout = window_description;

std::size_t WidestLabel() {
  std::size_t widest = 0;
  for (const FieldSpec& spec : FieldSpecs()) widest = std::max(widest, std::strlen(spec.label));
  return widest;
}

// A group's caption without the blanks that keep it off the frame.
std::string_view Trimmed(std::string_view caption) {
  const auto first = caption.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return caption.substr(first, caption.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The window's groups, the left column from top to bottom, then the right
// one; in each, its fields from top to bottom.
void WriteTable(const Calculator& calculator, std::ostream& out) {
  const std::size_t label_width = WidestLabel() + 1;  // room for the colon
  const auto groups = layout::Groups();
  for (std::size_t group = 0; group < groups.size(); ++group) {
    if (group > 0) out << '\n';
    out << Trimmed(groups[group].caption) << '\n';
    for (const layout::Row& row : layout::Rows()) {
      if (static_cast<std::size_t>(row.group) != group) continue;
      const std::string label = std::string(SpecOf(row.field).label) + ":";
      const std::string& text = calculator.Text(row.field);
      out << "  " << label;
      if (!text.empty()) out << std::string(label_width - label.size() + 2, ' ') << text;
      out << '\n';
    }
  }
}

}  // namespace zorvex::cli
