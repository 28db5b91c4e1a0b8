// SPDX-License-Identifier: MIT
// JSON written straight onto the end of a text as the values come, with the
// very bytes nlohmann::ordered_json's dump() gives for the same document: one
// line with an indent of -1, else spread over lines. A batch or a sweep
// writes one such object a line, many thousands of times, without building
// a document first.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zorvex::cli {

class JsonStream {
 public:
  explicit JsonStream(std::string& text, int indent = -1) : text_(text), indent_(indent) {}

  void OpenObject() { Open('{'); }
  void CloseObject() { Close('}'); }
  void OpenArray() { Open('['); }
  void CloseArray() { Close(']'); }
  // The next member's key; its value follows.
  void Key(std::string_view key);

  void String(std::string_view text);
  void Integer(std::int64_t number);
  void Real(double number);  // null when not finite, as dump() has it
  void Null();
  // A document built elsewhere, placed at the current depth.
  void Document(const nlohmann::ordered_json& document);

 private:
  void Open(char bracket);
  void Close(char bracket);
  // Separates a value from the one before it, unless it follows its key.
  void BeginValue();
  void NewLine();

  std::string& text_;
  int indent_;
  std::vector<bool> filled_;  // per open object or array: holds a member yet
  bool after_key_ = false;
};

// `text` as a JSON string, quotes included; bytes that are not UTF-8 are
// replaced by U+FFFD.
void AppendJsonString(std::string& text, std::string_view value);
// `number` in the shortest form that reads back as the same double, as
// dump() writes it ("1.0", "1e+20"); "null" when it is not finite.
void AppendJsonReal(std::string& text, double number);

}  // namespace zorvex::cli
