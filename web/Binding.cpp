// SPDX-License-Identifier: MIT
// Hands PageCalculator to the page's script as `Calculator`, and the window's
// description as `windowDescription()`, a JSON text (embind).
#include <emscripten/bind.h>

#include <string>

#include "PageCalculator.h"
#include "WindowDescription.h"

namespace {

namespace layout = zorvex::window_description;

// The description as a JSON text for the page to parse, written piece by
// piece into one string: lighter on the page than embind's values.
class JsonText {
 public:
  JsonText& Raw(const char* text) {
    text_ += text;
    return *this;
  }
  JsonText& String(const char* text) {
    text_ += '"';
    for (const char* c = text; *c != '\0'; ++c) {
      if (*c == '"' || *c == '\\') text_ += '\\';
      text_ += *c;
    }
    text_ += '"';
    return *this;
  }
  // The description's numbers are small and not negative.
  JsonText& Number(int value) {
    const std::size_t at = text_.size();
    do {
      text_.insert(at, 1, static_cast<char>('0' + value % 10));
      value /= 10;
    } while (value > 0);
    return *this;
  }
  // [left, top, width, height]
  JsonText& Box(const layout::Box& box) {
    return Raw("[")
        .Number(box.left)
        .Raw(",")
        .Number(box.top)
        .Raw(",")
        .Number(box.width)
        .Raw(",")
        .Number(box.height)
        .Raw("]");
  }
  std::string Text() const { return text_; }

 private:
  std::string text_;
};

// Rows are [label id, caption, label box, field id, field box], as the page
// builds a row.
void WriteGroup(JsonText& json, std::size_t index) {
  const layout::Group& group = layout::Groups()[index];
  json.Raw("{\"id\":").String(group.name).Raw(",\"caption\":").String(group.caption);
  json.Raw(",\"box\":").Box(group.box).Raw(",\"rows\":[");
  const char* separator = "";
  for (const layout::Row& row : layout::Rows()) {
    if (static_cast<std::size_t>(row.group) != index) continue;
    json.Raw(separator).Raw("[").String(row.label_name).Raw(",").String(row.caption).Raw(",");
    json.Box(row.label_box).Raw(",").String(zorvex::SpecOf(row.field).name).Raw(",");
    json.Box(row.control_box).Raw("]");
    separator = ",";
  }
  json.Raw("]}");
}

// The groups in tab order (the page's document order), the button, the
// client size, the fonts and the spin buttons' repeat.
std::string WindowDescription() {
  JsonText json;
  json.Raw("{\"groups\":[");
  const auto groups = layout::Groups();
  for (int tab = 0; tab < static_cast<int>(groups.size()); ++tab) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (groups[index].tab != tab) continue;
      json.Raw(tab > 0 ? "," : "");
      WriteGroup(json, index);
    }
  }
  const layout::Button& button = layout::kButton;
  json.Raw("],\"button\":{\"id\":").String(button.name).Raw(",\"caption\":").String(button.caption);
  json.Raw(",\"box\":").Box(button.box).Raw(",\"fontPx\":").Number(button.font_pixels);
  json.Raw("},\"width\":").Number(layout::kClientWidth);
  json.Raw(",\"height\":").Number(layout::kClientHeight);
  json.Raw(",\"fontPx\":").Number(layout::kFontPixels);
  json.Raw(",\"minFontPx\":").Number(layout::kMinimumFontPixels);
  json.Raw(",\"firstRepeatMs\":").Number(layout::kFirstRepeatMilliseconds);
  json.Raw(",\"repeatMs\":").Number(layout::kRepeatMilliseconds).Raw("}");
  return json.Text();
}

}  // namespace

EMSCRIPTEN_BINDINGS(zorvex_page) {
  using zorvex::PageCalculator;
  emscripten::function("windowDescription", &WindowDescription);
  emscripten::class_<PageCalculator>("Calculator")
      .constructor<const std::string&>()
      .class_function("fieldCount", &PageCalculator::FieldCount)
      .class_function("fieldName", &PageCalculator::FieldName)
      .class_function("fieldKind", &PageCalculator::FieldKind)
      .class_function("choiceItemCount", &PageCalculator::ChoiceItemCount)
      .class_function("choiceItem", &PageCalculator::ChoiceItem)
      .class_function("leftFromPreviousRunNote", &PageCalculator::LeftFromPreviousRunNote)
      .function("decimalSeparator", &PageCalculator::DecimalSeparator)
      .function("text", &PageCalculator::Text)
      .function("selectedIndex", &PageCalculator::SelectedIndex)
      .function("type", &PageCalculator::Type)
      .function("leave", &PageCalculator::Leave)
      .function("enter", &PageCalculator::Enter)
      .function("stepUp", &PageCalculator::StepUp)
      .function("stepDown", &PageCalculator::StepDown)
      .function("select", &PageCalculator::Select)
      .function("acceptsTyped", &PageCalculator::AcceptsTyped)
      .function("refusalHint", &PageCalculator::RefusalHint)
      .function("elide", &PageCalculator::Elide)
      .function("calculate", &PageCalculator::Calculate)
      .function("runNotice", &PageCalculator::RunNotice)
      .function("isLeftFromPreviousRun", &PageCalculator::IsLeftFromPreviousRun);
}
