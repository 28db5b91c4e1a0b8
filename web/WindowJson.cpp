// SPDX-License-Identifier: MIT
#include "WindowJson.h"

#include <string>

#include "PageCalculator.h"
#include "WindowDescription.h"

namespace zorvex {

namespace {

using emscripten::val;
namespace layout = window_description;

// [left, top, width, height]
val BoxValue(const layout::Box& box) {
  val corners = val::array();
  for (const int value : {box.left, box.top, box.width, box.height}) {
    // JavaScript's push returns the new length; the void call discards it.
    corners.call<void>("push", value);
  }
  return corners;
}

// Linear search by exact name, where the first match wins. A name that matches no field gives an
// empty string, so its row is still written, with an empty kind.
std::string KindOf(const std::string& name) {
  for (int i = 0; i < PageCalculator::FieldCount(); ++i) {
    if (PageCalculator::FieldName(i) == name) return PageCalculator::FieldKind(i);
  }
  return {};
}

// A group's rows, each its caption label and its field, as the page's
// markup places them.
val GroupValue(std::size_t index, const PageCalculator& page) {
  // The index is not checked here, so the caller must keep it below the size of Groups().
  const layout::Group& group = layout::Groups()[index];
  val rows = val::array();
  for (const layout::Row& row : layout::Rows()) {
    // A row names its group by position in Groups(), not by tab number. Each call scans all the
    // rows, so a group's rows keep their order from Rows().
    if (static_cast<std::size_t>(row.group) != index) continue;
    const std::string field = SpecOf(row.field).name;
    val item = val::object();
    // Embind converts std::string to a JavaScript string, hence the explicit conversions.
    item.set("label", std::string(row.label_name));
    item.set("caption", std::string(row.caption));
    item.set("labelBox", BoxValue(row.label_box));
    item.set("field", field);
    item.set("kind", KindOf(field));
    item.set("box", BoxValue(row.control_box));
    item.set("text", page.Text(field));
    rows.call<void>("push", item);
  }
  val value = val::object();
  value.set("id", std::string(group.name));
  value.set("caption", std::string(group.caption));
  value.set("box", BoxValue(group.box));
  value.set("rows", rows);
  return value;
}

// The button carries its own font size, separate from the window-wide fontPx.
val ButtonValue() {
  const layout::Button& button = layout::kButton;
  val value = val::object();
  value.set("id", std::string(button.name));
  value.set("caption", std::string(button.caption));
  value.set("box", BoxValue(button.box));
  value.set("fontPx", button.font_pixels);
  return value;
}

}  // namespace

// The groups in tab order (the page's document order), the button, the
// client size, the fonts and the spin buttons' repeat.
val WindowValue() {
  // One newly built calculator supplies the text of every row and the selected index, so both
  // describe the same opening state.
  const PageCalculator page(".");
  val groups = val::array();
  const auto described = layout::Groups();
  for (int tab = 0; tab < static_cast<int>(described.size()); ++tab) {
    for (std::size_t index = 0; index < described.size(); ++index) {
      // Groups with tabs 2, 0, 1 are pushed as indices 1, 2, 0. The index is passed on, since rows
      // refer to it. Equal tabs keep their described order, and a tab outside 0 to size - 1 leaves
      // its group out.
      if (described[index].tab == tab) groups.call<void>("push", GroupValue(index, page));
    }
  }
  val choices = val::array();
  for (int i = 0; i < PageCalculator::ChoiceItemCount(); ++i) {
    // Each item's array position equals its calculator index.
    choices.call<void>("push", PageCalculator::ChoiceItem(i));
  }
  val window = val::object();
  window.set("title", std::string(layout::kTitle));
  window.set("groups", groups);
  window.set("button", ButtonValue());
  window.set("choices", choices);
  window.set("selected", page.SelectedIndex());
  window.set("leftNote", PageCalculator::LeftFromPreviousRunNote());
  window.set("width", layout::kClientWidth);
  window.set("height", layout::kClientHeight);
  window.set("fontPx", layout::kFontPixels);
  window.set("minFontPx", layout::kMinimumFontPixels);
  window.set("firstRepeatMs", layout::kFirstRepeatMilliseconds);
  window.set("repeatMs", layout::kRepeatMilliseconds);
  return window;
}

}  // namespace zorvex
