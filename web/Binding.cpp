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
// piece into one string: lighter on the page than embind's values. A value
// or key that follows another gets its comma.
class JsonText {
 public:
  JsonText& Open(char bracket) {
    Separate();
    text_ += bracket;
    return *this;
  }
  JsonText& Close(char bracket) {
    text_ += bracket;
    return *this;
  }
  JsonText& Key(const char* name) {
    String(name);
    text_ += ':';
    return *this;
  }
  JsonText& String(const char* text) {
    Separate();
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
    Separate();
    const std::size_t at = text_.size();
    do {
      text_.insert(at, 1, static_cast<char>('0' + value % 10));
      value /= 10;
    } while (value > 0);
    return *this;
  }
  // [left, top, width, height]
  JsonText& Box(const layout::Box& box) {
    Open('[').Number(box.left).Number(box.top).Number(box.width).Number(box.height);
    return Close(']');
  }
  const std::string& Text() const { return text_; }

 private:
  void Separate() {
    if (!text_.empty() && text_.back() != '[' && text_.back() != '{' && text_.back() != ':') {
      text_ += ',';
    }
  }

  std::string text_;
};

// Rows are [label id, caption, label box, field id, field box], as the page
// builds a row.
void WriteGroup(JsonText& json, std::size_t index) {
  const layout::Group& group = layout::Groups()[index];
  json.Open('{').Key("id").String(group.name).Key("caption").String(group.caption);
  json.Key("box").Box(group.box).Key("rows").Open('[');
  for (const layout::Row& row : layout::Rows()) {
    if (static_cast<std::size_t>(row.group) != index) continue;
    json.Open('[').String(row.label_name).String(row.caption).Box(row.label_box);
    json.String(zorvex::SpecOf(row.field).name).Box(row.control_box).Close(']');
  }
  json.Close(']').Close('}');
}

// The groups in tab order (the page's document order), the button, the
// client size, the fonts and the spin buttons' repeat.
std::string WindowDescription() {
  JsonText json;
  json.Open('{').Key("groups").Open('[');
  const auto groups = layout::Groups();
  for (int tab = 0; tab < static_cast<int>(groups.size()); ++tab) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (groups[index].tab == tab) WriteGroup(json, index);
    }
  }
  const layout::Button& button = layout::kButton;
  json.Close(']').Key("button").Open('{').Key("id").String(button.name);
  json.Key("caption").String(button.caption).Key("box").Box(button.box);
  json.Key("fontPx").Number(button.font_pixels).Close('}');
  json.Key("width").Number(layout::kClientWidth).Key("height").Number(layout::kClientHeight);
  json.Key("fontPx").Number(layout::kFontPixels);
  json.Key("minFontPx").Number(layout::kMinimumFontPixels);
  json.Key("firstRepeatMs").Number(layout::kFirstRepeatMilliseconds);
  json.Key("repeatMs").Number(layout::kRepeatMilliseconds).Close('}');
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
      .function("isLeftFromPreviousRun", &PageCalculator::IsLeftFromPreviousRun)
      .function("registers", &PageCalculator::Registers)
      .function("registerNotes", &PageCalculator::RegisterNotes);
}
