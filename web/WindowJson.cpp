// SPDX-License-Identifier: MIT
#include "WindowJson.h"

#include "PageCalculator.h"
#include "WindowDescription.h"

namespace zorvex {

namespace {

namespace layout = window_description;

// A JSON text written piece by piece into one string. A value or key that
// follows another gets its comma.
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
  JsonText& String(const std::string& text) {
    Separate();
    text_ += '"';
    for (const char c : text) {
      if (c == '"' || c == '\\') text_ += '\\';
      text_ += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    text_ += '"';
    return *this;
  }
  // The description's numbers are small and not negative.
  JsonText& Number(int value) {
    Separate();
    text_ += std::to_string(value);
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

std::string KindOf(const std::string& name) {
  for (int i = 0; i < PageCalculator::FieldCount(); ++i) {
    if (PageCalculator::FieldName(i) == name) return PageCalculator::FieldKind(i);
  }
  return {};
}

// A group's rows, each its caption label and its field, as the page's
// markup places them.
void WriteGroup(JsonText& json, std::size_t index, const PageCalculator& page) {
  const layout::Group& group = layout::Groups()[index];
  json.Open('{').Key("id").String(group.name).Key("caption").String(group.caption);
  json.Key("box").Box(group.box).Key("rows").Open('[');
  for (const layout::Row& row : layout::Rows()) {
    if (static_cast<std::size_t>(row.group) != index) continue;
    const std::string field = SpecOf(row.field).name;
    json.Open('{').Key("label").String(row.label_name).Key("caption").String(row.caption);
    json.Key("labelBox").Box(row.label_box).Key("field").String(field);
    json.Key("kind").String(KindOf(field)).Key("box").Box(row.control_box);
    json.Key("text").String(page.Text(field)).Close('}');
  }
  json.Close(']').Close('}');
}

}  // namespace

// The groups in tab order (the page's document order), the button, the
// client size, the fonts and the spin buttons' repeat.
std::string WindowJson() {
  const PageCalculator page(".");
  JsonText json;
  json.Open('{').Key("title").String(layout::kTitle).Key("groups").Open('[');
  const auto groups = layout::Groups();
  for (int tab = 0; tab < static_cast<int>(groups.size()); ++tab) {
    for (std::size_t index = 0; index < groups.size(); ++index) {
      if (groups[index].tab == tab) WriteGroup(json, index, page);
    }
  }
  const layout::Button& button = layout::kButton;
  json.Close(']').Key("button").Open('{').Key("id").String(button.name);
  json.Key("caption").String(button.caption).Key("box").Box(button.box);
  json.Key("fontPx").Number(button.font_pixels).Close('}');
  json.Key("choices").Open('[');
  for (int i = 0; i < PageCalculator::ChoiceItemCount(); ++i) {
    json.String(PageCalculator::ChoiceItem(i));
  }
  json.Close(']').Key("selected").Number(page.SelectedIndex());
  json.Key("leftNote").String(PageCalculator::LeftFromPreviousRunNote());
  json.Key("width").Number(layout::kClientWidth).Key("height").Number(layout::kClientHeight);
  json.Key("fontPx").Number(layout::kFontPixels);
  json.Key("minFontPx").Number(layout::kMinimumFontPixels);
  json.Key("firstRepeatMs").Number(layout::kFirstRepeatMilliseconds);
  json.Key("repeatMs").Number(layout::kRepeatMilliseconds).Close('}');
  return json.Text();
}

}  // namespace zorvex
