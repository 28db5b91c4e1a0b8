// SPDX-License-Identifier: MIT
#include "LinkKeys.h"

#include <cstddef>

#include "FieldKeys.h"

namespace zorvex {

const std::array<LinkKey, kInputFieldCount>& LinkKeys() {
  static const std::array<LinkKey, kInputFieldCount> kLinkKeys = [] {
    std::array<LinkKey, kInputFieldCount> keys{};
    std::size_t count = 0;
    for (const FieldKey& key : FieldKeys()) {
      // Results have an empty link key and are skipped. The order is that of the FieldKeys table;
      // at() throws if it has more keys than there are input fields.
      if (*key.link_key != '\0') keys.at(count++) = {key.field, key.link_key};
    }
    return keys;
  }();
  return kLinkKeys;
}

std::string_view LinkKeyOf(FieldId field) {
  // The enum value is the index, so the FieldKeys table must keep its rows in the order of
  // FieldId.
  return FieldKeys()[static_cast<std::size_t>(field)].link_key;
}

std::string LinkKeyName(FieldId field) {
  return std::string(SpecOf(field).label) + " (" + std::string(LinkKeyOf(field)) + ")";
}

std::optional<FieldId> FieldOfLinkKey(std::string_view key) {
  for (const LinkKey& entry : LinkKeys()) {
    if (key == entry.key) return entry.field;
  }
  return std::nullopt;
}

}  // namespace zorvex
