// SPDX-License-Identifier: MIT
#include "LinkFragment.h"

#include <algorithm>
#include <array>

#include "LinkKeys.h"
#include "NumberElision.h"
#include "PercentEncoding.h"
#include "QuotedText.h"
#include "Utf8Text.h"

namespace zorvex {

namespace {

using F = FieldId;
using Reason = LinkNotice::Reason;

// The two groups a link's values are decided in, registers first.
struct LinkGroup {
  // DecideGroup types the registers in this order, and the last one the link gives is named as the
  // decider of the withheld values.
  std::array<FieldId, 2> registers;
  std::array<FieldId, 4> physical;
};
constexpr LinkGroup kVelocity{{F::EditZvxPulseDiv, F::EditZvxVelocity},
                              {F::EditMicrostepFreq, F::EditFullstepFreq, F::EditRPS, F::EditRPM}};
constexpr LinkGroup kAcceleration{
    {F::EditZvxRampDiv, F::EditZvxAMax},
    {F::EditMicrostepHz_s, F::EditFullstepHz_s, F::EditRPS_s, F::EditRPM_s}};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// "file:", "https:": a letter, then letters, digits, "+", "-" or ".", then ":".
bool StartsWithScheme(std::string_view text) {
  const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (text.empty() || !is_letter(text.front())) return false;
  for (const char c : text.substr(1)) {
    if (c == ':') return true;
    // A character no scheme may hold ends the search, so a colon inside a value does not make a
    // fragment look like a link: "v=10:49" stops at its "=".
    if (!is_letter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return false;
}

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // A plain char may be signed; without the cast the bytes of characters beyond ASCII would be
    // negative, fall below 0x20 and be refused as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
}

// Reads the pairs of a fragment into the values by field, in the order first given.
class PairReader {
 public:
  // Keeps a reference: the ParsedLink must outlive the reader, which adds notices and the
  // microsteps index to it while reading. The other values stay in the reader until ParseLink
  // sorts them into edits and withheld values.
  explicit PairReader(ParsedLink& parsed) : parsed_(parsed) {}

  void Read(std::string_view fragment) {
    while (!fragment.empty()) {
      const std::size_t end = std::min(fragment.find('&'), fragment.size());
      // An empty pair, as from "&&" or a trailing "&", is skipped without a notice.
      if (end > 0) ReadPair(fragment.substr(0, end));
      // The last pair has no "&" after it, so the step is capped at what is left. For "v=1&rd=2"
      // the first round removes 4 characters, the second min(5, 4) = 4, and the loop ends.
      fragment.remove_prefix(std::min(end + 1, fragment.size()));
    }
    if (unlisted_ > 0) {
      // Pushed directly, as NotUsed would only count it: the list is already full here. With 20
      // pairs not used, 16 are listed and this notice says 4 more, so the list holds at most 17
      // entries.
      parsed_.unused.push_back(
          {Reason::More, std::nullopt,
           std::to_string(unlisted_) + " more parts of the link are not used."});
    }
  }

  // Messages are built only for the notices listed, so that a long link of
  // pairs not used takes no more than one pass.
  template <class Message>
  void NotUsed(Reason reason, std::optional<FieldId> field, Message message) {
    if (parsed_.unused.size() < kListedLinkNotices) {
      parsed_.unused.push_back({reason, field, message()});
    } else {
      ++unlisted_;
    }
  }

  const std::optional<std::string>& Value(FieldId field) const {
    return values_[static_cast<std::size_t>(field)];
  }
  const std::vector<FieldId>& Given() const { return given_; }

 private:
  void ReadPair(std::string_view pair) {
    // Only the first "=" separates; later ones belong to the value, so "v=1=2" gives v the text
    // "1=2".
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
      NotUsed(Reason::MalformedPair, std::nullopt,
              [&] { return QuoteText(pair) + " is not a key=value pair; it is not used."; });
      return;
    }
    const std::optional<FieldId> field = ReadKey(pair.substr(0, equals));
    if (!field) return;
    // Only an accepted value counts as given. After a pair whose value was refused, a later pair
    // with the same key is still read: of "v=%zz&v=5" the 5 is used.
    if (Value(*field)) {
      NotUsed(Reason::RepeatedKey, field, [&] {
        return LinkKeyName(*field) + " is given again; only its first value, " +
               QuoteText(*Value(*field)) + ", is used.";
      });
      return;
    }
    std::optional<std::string> value = ReadValue(*field, pair.substr(equals + 1));
    if (!value) return;
    // The microsteps go into the ParsedLink as an index, not as an edit. The text is stored below
    // all the same, so that a second "ms" is noticed as repeated.
    if (*field == F::CbZvxMicrosteps && !SelectMicrosteps(*value)) return;
    values_[static_cast<std::size_t>(*field)] = std::move(value);
    // Added only together with its value, so DecideGroup may dereference Value() for every field
    // in this list.
    given_.push_back(*field);
  }

  std::optional<FieldId> ReadKey(std::string_view raw) {
    // Keys are decoded before the lookup, so an encoded key still matches: "%76=1049" names v.
    const std::optional<std::string> key = PercentDecode(raw);
    if (!key) {
      NotUsed(Reason::BadEncoding, std::nullopt, [&] {
        return "The key " + QuoteText(raw) +
               " has a \"%\" without two hexadecimal digits after it; it is not used.";
      });
      return std::nullopt;
    }
    const std::optional<FieldId> field = FieldOfLinkKey(*key);
    if (!field) {
      NotUsed(Reason::UnknownKey, std::nullopt, [&] {
        return QuoteText(*key) + " is not a key of the calculator's links; it is not used.";
      });
    }
    return field;
  }

  // The value's text, when it is text a field can hold.
  std::optional<std::string> ReadValue(FieldId field, std::string_view raw) {
    // Beyond this many bytes no encoding makes a value short enough: not decoded.
    constexpr std::size_t kRawLimit = kLinkValueLimit * 4 * 3;
    // 256 characters of at most 4 UTF-8 bytes, each byte written as at most 3 characters ("%XX"),
    // make 3072. The check comes before decoding, so an oversized value costs no decoded copy.
    if (raw.size() > kRawLimit) return TooLong(field);
    std::optional<std::string> value = PercentDecode(raw);
    if (!value) {
      NotUsed(Reason::BadEncoding, field, [&] {
        return LinkKeyName(field) + ": " + QuoteText(raw) +
               " has a \"%\" without two hexadecimal digits after it; it is not used.";
      });
      return std::nullopt;
    }
    // Judged on the decoded bytes, since "%0A" is harmless text before decoding and a line feed
    // after it. It also comes before the count below, which thus sees only UTF-8.
    if (!IsUtf8(*value) || HasControlCharacter(*value)) {
      NotUsed(Reason::NotText, field, [&] {
        return LinkKeyName(field) + ": the value " + QuoteText(*value) +
               " is not text a field can hold; it is not used.";
      });
      return std::nullopt;
    }
    // The limit counts characters, not bytes: 256 characters of 4 bytes each, 1024 bytes in all,
    // still pass.
    if (CharacterCount(*value) > kLinkValueLimit) return TooLong(field);
    return value;
  }

  // Returns the empty value along with the notice, so that ReadValue can refuse a value in one
  // statement both before and after decoding.
  std::optional<std::string> TooLong(FieldId field) {
    NotUsed(Reason::TooLong, field, [&] {
      return LinkKeyName(field) + ": the value is longer than " + std::to_string(kLinkValueLimit) +
             " characters; it is not used.";
    });
    return std::nullopt;
  }

  bool SelectMicrosteps(const std::string& item) {
    for (int index = 0; index < Field::kChoiceItemCount; ++index) {
      // Compared as text, not as a number: "016" or "16.0" selects nothing.
      if (item == ChoiceItemText(index)) {
        parsed_.microsteps_index = index;
        return true;
      }
    }
    NotUsed(Reason::NotAnItem, F::CbZvxMicrosteps, [&] {
      return LinkKeyName(F::CbZvxMicrosteps) + ": " + QuoteText(item) +
             " is not one of 1, 2, 4, 8, 16, 32 and 64; it is not used.";
    });
    return false;
  }

  ParsedLink& parsed_;
  // Indexed by the field's enum value; empty for a field the link does not give or whose value was
  // refused.
  std::array<std::optional<std::string>, kFieldCount> values_;
  std::vector<FieldId> given_;  // in the order given
  std::size_t unlisted_ = 0;
};

// The edits of one group: its registers where the link gives any, otherwise
// the last physical value given; the group's other values are withheld.
void DecideGroup(const LinkGroup& group, const PairReader& reader, ParsedLink& parsed) {
  std::optional<FieldId> decider;
  for (const FieldId field : group.registers) {
    if (!reader.Value(field)) continue;
    // Both registers are typed when both are given; the decider then ends as the second of them.
    parsed.edits.push_back({field, *reader.Value(field)});
    decider = field;
  }
  if (!decider) {
    const auto& given = reader.Given();
    // Searched from the back, as the last value given wins. With "rps=2&rpm=90" and no velocity
    // register, rpm is typed and rps is withheld as decided by rpm.
    const auto last = std::find_if(given.rbegin(), given.rend(), [&group](FieldId field) {
      return std::find(group.physical.begin(), group.physical.end(), field) != group.physical.end();
    });
    // The link says nothing about this group, so its fields are left as they stand.
    if (last == given.rend()) return;
    decider = *last;
    parsed.edits.push_back({*decider, *reader.Value(*decider)});
  }
  for (const FieldId field : group.physical) {
    // The comparison matters only when a physical value decides; a register is never in this list,
    // so under a register every physical value given is withheld.
    if (field != *decider && reader.Value(field)) {
      parsed.withheld.push_back({field, *reader.Value(field), *decider});
    }
  }
}

// The fragment of a link: what follows its first "#"; a text without one is
// a fragment itself, unless it is a link.
std::optional<std::string_view> FragmentOf(std::string_view link) {
  // The result is a view into the caller's text, so that text must stay alive while the fragment
  // is read.
  link = Trimmed(link);
  const std::size_t hash = link.find('#');
  if (hash != std::string_view::npos) return link.substr(hash + 1);
  if (StartsWithScheme(link)) return std::nullopt;
  return link;
}

}  // namespace

std::vector<LinkEdit> ParsedLink::Values() const {
  std::vector<LinkEdit> values = edits;
  for (const WithheldValue& value : withheld) values.push_back({value.field, value.text});
  if (microsteps_index) {
    values.push_back({F::CbZvxMicrosteps, ChoiceItemText(*microsteps_index)});
  }
  // The enum's order serves as the window order. In a parsed link each field occurs once at most,
  // so the unstable sort has no ties to shuffle.
  std::sort(values.begin(), values.end(),
            [](const LinkEdit& a, const LinkEdit& b) { return a.field < b.field; });
  return values;
}

std::string FormatLinkFragment(const std::vector<LinkEdit>& values) {
  std::string fragment;
  // Walking the keys instead of the values fixes the output order and drops values of fields
  // without a link key. Should a field occur twice in the values, its first text is taken.
  for (const LinkKey& key : LinkKeys()) {
    const auto value = std::find_if(values.begin(), values.end(),
                                    [&key](const LinkEdit& v) { return v.field == key.field; });
    if (value == values.end()) continue;
    if (!fragment.empty()) fragment += '&';
    fragment += key.key;
    fragment += '=';
    fragment += PercentEncode(value->text);
  }
  return fragment;
}

std::string FormatLinkFragment(const Calculator& calculator) {
  std::vector<LinkEdit> values;
  for (const FieldId field : InputFields()) values.push_back({field, calculator.Text(field)});
  return FormatLinkFragment(values);
}

// For example "rps=2&v=1049&rpm_s=5" gives the edits v = 1049 and rpm_s = 5 in that order, and rps
// = 2 is withheld as decided by v.
ParsedLink ParseLink(std::string_view link) {
  ParsedLink parsed;
  const std::optional<std::string_view> fragment = FragmentOf(link);
  if (!fragment) {
    parsed.unused.push_back({Reason::NoSettings, std::nullopt,
                             "The link holds no settings: nothing follows a \"#\" in it."});
    return parsed;
  }
  PairReader reader(parsed);
  reader.Read(*fragment);
  // These two go first whatever their place in the link; the order of the edits is the order
  // ApplyLink types them in.
  for (const FieldId field : {F::EditFClk, F::EditMotorFullSteps}) {
    if (reader.Value(field)) parsed.edits.push_back({field, *reader.Value(field)});
  }
  DecideGroup(kVelocity, reader, parsed);
  DecideGroup(kAcceleration, reader, parsed);
  return parsed;
}

}  // namespace zorvex
