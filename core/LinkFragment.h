// SPDX-License-Identifier: MIT
// A link's fragment: the text of every input field and the microsteps item
// as key=value pairs joined by "&", keys as in LinkKeys.h, in window order:
//
//   clock=16000000&steps=400&pd=8&v=1049&rd=11&amax=1100&ms=16&uhz=1000.40435791016&...
//
// Every value is percent-encoded (PercentEncoding.h), so that any field text
// comes back byte for byte: the "," separator, blanks, "&", "=", "#" and
// characters beyond ASCII included.
//
// Reading a link never fails: whatever cannot be used is left out and said
// in a notice, in time linear in the link's length. Values are handed on as
// texts, not judged as numbers: the fields judge them when typed and left.
//
// The order a parsed link is applied in (LinkOpening.h does it):
// 1. the microsteps item is selected, first because its change notice drops
//    a queued velocity value;
// 2. the clock and the full steps are typed and left;
// 3. the velocity: the link's Pulse_Div and Velocity when it holds either,
//    otherwise the last velocity value it holds (as the last one typed is
//    the one the run searches from);
// 4. the acceleration: its Ramp_Div and AMax, otherwise its last
//    acceleration value.
// Then one Calculate. The velocity comes before the acceleration so that an
// acceleration search works with the link's Pulse_Div. A group's physical
// values are withheld where its registers are given: a link made after a
// Calculate holds what those registers give, which the run writes again,
// while typing them could leave a physical value queued (a register typed
// with the text its field already shows raises no change notice), and a
// search may choose other registers for the same value (Ramp_Div 10 with
// AMax 1024 for Ramp_Div 0 with AMax 1). Withheld values are compared with
// what the fields show after the run (LinkValuesNotShown).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Calculator.h"
#include "LinkNotice.h"

namespace zorvex {

// A value longer than this many characters is not used.
inline constexpr std::size_t kLinkValueLimit = 256;
// Pairs not used beyond this many are counted in one last notice.
inline constexpr std::size_t kListedLinkNotices = 16;

struct LinkEdit {
  FieldId field;
  std::string text;
  bool operator==(const LinkEdit&) const = default;
};

// A value of the link that another value of its group decides.
struct WithheldValue {
  FieldId field;
  std::string text;
  FieldId decided_by;
};

struct ParsedLink {
  std::optional<int> microsteps_index;  // select this item first
  std::vector<LinkEdit> edits;          // then type and leave these, in order
  std::vector<WithheldValue> withheld;  // compared after the Calculate run
  std::vector<LinkNotice> unused;       // the pairs not used, and why

  // Every value the link gives, the microsteps as its item text, in window order.
  std::vector<LinkEdit> Values() const;
};

// The fragment, without "#", of the calculator's input fields as they stand.
std::string FormatLinkFragment(const Calculator& calculator);
// The fragment of the given values, in window order whatever their order here.
std::string FormatLinkFragment(const std::vector<LinkEdit>& values);

// A fragment with or without its "#", or a whole link.
ParsedLink ParseLink(std::string_view link);

}  // namespace zorvex
