// SPDX-License-Identifier: MIT
#include "ReferenceNumberElision.h"

#include <cstdio>
#include <map>
#include <optional>
#include <regex>

#include "NumberElision.h"

namespace zorvex::fuzz {

namespace {

struct Parts {
  std::string sign, integer, fraction, exponent_text;
  long long exponent = 0;
};

// Every byte of the separator as a \xHH escape, matched literally.
std::string Escaped(std::string_view separator) {
  std::string escaped;
  char hex[8];
  for (unsigned char c : separator) {
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    escaped += hex;
  }
  return escaped;
}

// [sign] digits [separator digits] [E or e, sign, 1 to 6 digits]; compiled
// once per separator.
const std::regex& Form(std::string_view separator) {
  static std::map<std::string, std::regex, std::less<>> cache;
  if (cache.size() > 64) cache.clear();
  auto it = cache.find(separator);
  if (it == cache.end()) {
    const std::string fraction =
        separator.empty() ? "()" : "(?:" + Escaped(separator) + "([0-9]*))?";
    it = cache.emplace(separator, "^([+-]?)([0-9]+)" + fraction + "(?:[eE]([+-]?[0-9]{1,6}))?$")
             .first;
  }
  return it->second;
}

std::optional<Parts> Split(std::string_view text, std::string_view separator) {
  const std::regex& form = Form(separator);
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(text.begin(), text.end(), m, form)) return std::nullopt;
  Parts parts{m[1].str(), m[2].str(), m[3].str(), "", 0};
  if (m[4].matched) {
    parts.exponent = std::stoll(m[4].str());
    parts.exponent_text = "E" + std::to_string(parts.exponent);
  }
  return parts;
}

}  // namespace

std::string ReferenceElideNumberText(std::string_view text, std::size_t max_chars,
                                     std::string_view separator) {
  if (CharacterCount(text) <= max_chars) return std::string(text);
  const auto parts = Split(text, separator);
  if (!parts) return std::string(text);
  const std::string all = parts->integer + parts->fraction;
  const std::size_t first = all.find_first_not_of('0');
  if (first == std::string::npos) return parts->sign + "0";
  const std::string digits = all.substr(first);
  const std::string mark(kElisionMark);

  // The own notation keeping the most fraction digits (at least one) that fits.
  std::optional<std::string> own;
  std::size_t own_digits = 0;
  for (std::size_t kept = parts->fraction.size(); kept-- > 1;) {
    std::string candidate = parts->sign + parts->integer + std::string(separator) +
                            parts->fraction.substr(0, kept) + mark + parts->exponent_text;
    if (CharacterCount(candidate) > max_chars) continue;
    // Showing no significant digit (0.00…) it says nothing of the number.
    const std::size_t shown = parts->integer.size() + kept;
    own_digits = shown > first ? shown - first : 0;
    if (own_digits > 0) own = candidate;
    break;
  }

  // The exponent notation with `kept` digits after the first.
  const long long exponent = parts->exponent + static_cast<long long>(parts->integer.size()) -
                             static_cast<long long>(first) - 1;
  const auto in_exponent_notation = [&](std::size_t kept) {
    std::string result = parts->sign + digits.substr(0, 1);
    if (kept > 0) result += std::string(separator) + digits.substr(1, kept);
    if (kept + 1 < digits.size()) result += mark;
    return result + "E" + std::to_string(exponent);
  };
  for (std::size_t kept = digits.size() - 1; kept > 0; --kept) {
    const std::string candidate = in_exponent_notation(kept);
    if (CharacterCount(candidate) > max_chars) continue;
    // It wins only by showing more significant digits than the own notation.
    return own && own_digits >= kept + 1 ? *own : candidate;
  }
  return own ? *own : in_exponent_notation(0);
}

}  // namespace zorvex::fuzz
