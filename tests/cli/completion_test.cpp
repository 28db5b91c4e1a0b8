// SPDX-License-Identifier: MIT
// The bash completion offers what the program takes: its options, the
// fields and the microsteps choice's items, as the program itself lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Field.h"
#include "FieldModel.h"
#include "FriendlyOptions.h"

namespace zorvex::cli {
namespace {

std::string CompletionScript() {
  std::ifstream file(ZORVEX_COMPLETION_PATH);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The words of a list, separated by blanks or line breaks.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  std::vector<std::string> list;
  for (std::string word; words >> word;) list.push_back(word);
  return list;
}

// The words of the quoted list the script gives after `prefix` (a regex).
std::vector<std::string> QuotedWords(const std::string& script, const std::string& prefix) {
  const std::regex quoted(prefix + "\"([^\"]*)\"");
  std::smatch match;
  if (!std::regex_search(script, match, quoted)) {
    ADD_FAILURE() << "no " << prefix << " in the completion script";
    return {};
  }
  return Words(match[1].str());
}

TEST(BashCompletion, OffersTheMicrostepsItemsAndItemIndices) {
  const std::string script = CompletionScript();
  EXPECT_EQ(QuotedWords(script, R"(--microsteps\) choices=)"), Words(ChoiceItemList(" ")));
  std::vector<std::string> indices;
  for (int i = 0; i < Field::kChoiceItemCount; ++i) indices.push_back(std::to_string(i));
  EXPECT_EQ(QuotedWords(script, R"(--select\) choices=)"), indices);
}

TEST(BashCompletion, OffersEveryFieldTextCanBeTypedInto) {
  std::vector<std::string> typed;
  for (FieldId id : InputFields()) {
    if (SpecOf(id).kind != FieldKind::Choice) typed.emplace_back(SpecOf(id).name);
  }
  EXPECT_EQ(QuotedWords(CompletionScript(), "local fields="), typed);
}

TEST(BashCompletion, OffersEveryFriendlyOptionWithItsEqualsSign) {
  const std::vector<std::string> valued = QuotedWords(CompletionScript(), "local valued=");
  for (const FriendlyOption& option : FriendlyOptions()) {
    EXPECT_NE(std::find(valued.begin(), valued.end(), std::string(option.name) + "="), valued.end())
        << option.name;
  }
}

}  // namespace
}  // namespace zorvex::cli
