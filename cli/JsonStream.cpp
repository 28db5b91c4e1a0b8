// SPDX-License-Identifier: MIT
#include "JsonStream.h"

#include <array>
#include <cmath>

namespace zorvex::cli {

namespace {

// Text that dump() copies as it stands: printable ASCII but for the quote
// and the backslash.
bool IsPlain(std::string_view text) {
  for (const char c : text) {
    if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

void AppendJsonString(std::string& text, std::string_view value) {
  if (IsPlain(value)) {
    text += '"';
    text += value;
    text += '"';
    return;
  }
  // Escapes and UTF-8 checks are the library's: rare enough to go through it.
  text += nlohmann::ordered_json(value).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

void AppendJsonReal(std::string& text, double number) {
  if (!std::isfinite(number)) {
    text += "null";
    return;
  }
  // The library's own shortest round-trip digits, which dump() writes.
  std::array<char, 64> digits{};
  char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number);
  text.append(digits.data(), end);
}

void JsonStream::Key(std::string_view key) {
  BeginValue();
  AppendJsonString(text_, key);
  text_ += indent_ < 0 ? ":" : ": ";
  after_key_ = true;
}

void JsonStream::String(std::string_view text) {
  BeginValue();
  AppendJsonString(text_, text);
}

void JsonStream::Integer(std::int64_t number) {
  BeginValue();
  text_ += std::to_string(number);
}

void JsonStream::Real(double number) {
  BeginValue();
  AppendJsonReal(text_, number);
}

void JsonStream::Null() {
  BeginValue();
  text_ += "null";
}

void JsonStream::Document(const nlohmann::ordered_json& document) {
  BeginValue();
  const std::string dumped =
      document.dump(indent_, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (indent_ < 0) {
    text_ += dumped;
    return;
  }
  // dump() indents from depth 0; a string never holds a raw line break, so
  // every one of them starts a line to shift.
  for (const char c : dumped) {
    text_ += c;
    if (c == '\n') text_.append(filled_.size() * static_cast<std::size_t>(indent_), ' ');
  }
}

void JsonStream::Open(char bracket) {
  BeginValue();
  text_ += bracket;
  filled_.push_back(false);
}

void JsonStream::Close(char bracket) {
  const bool filled = filled_.back();
  filled_.pop_back();
  if (filled) NewLine();  // an empty one closes on its line: "{}", "[]"
  text_ += bracket;
}

void JsonStream::BeginValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (filled_.empty()) return;
  if (filled_.back()) text_ += ',';
  filled_.back() = true;
  NewLine();
}

void JsonStream::NewLine() {
  if (indent_ < 0) return;
  text_ += '\n';
  text_.append(filled_.size() * static_cast<std::size_t>(indent_), ' ');
}

}  // namespace zorvex::cli
