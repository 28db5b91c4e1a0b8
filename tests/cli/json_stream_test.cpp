// SPDX-License-Identifier: MIT
// JSON written as it comes must read byte for byte as the document dump()
// gives: the answers of a batch are compared with those of single runs.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "JsonStream.h"

namespace zorvex::cli {
namespace {

using Json = nlohmann::ordered_json;

// Each text serves twice, as an array element and as an object key, so all of them must differ: a
// repeated key would overwrite its entry in the built document, while the stream would write it
// twice. A hex escape takes in every hex digit after it, hence the space after \x1f and \x80.
const std::vector<std::string> kTexts{
    "plain 1.5",
    "",
    "quote \" backslash \\ tab \t line\n return\r formfeed\f backspace\b",
    "control \x01 \x1f delete \x7f",
    "UTF-8 \xC3\xA9 \xE2\x98\x83 \xF0\x9F\x98\x80",
    "not UTF-8 \xFF\xFE, cut short \xC3",
    "overlong \xC0\xAF and a lone continuation \x80 x",
};

// JSON has no NaN or infinity; dump() writes null for these three, and the stream must do the
// same.
const std::vector<double> kReals{1.0,
                                 0.1,
                                 -2.5,
                                 1e20,
                                 1e21,
                                 1e-7,
                                 -0.0,
                                 123456789.123,
                                 std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::max(),
                                 std::numeric_limits<double>::denorm_min()};

// The same document, built whole.
Json Document() {
  Json texts = Json::array();
  for (const std::string& text : kTexts) texts.push_back(text);
  Json reals = Json::array();
  for (double real : kReals) reals.push_back(real);
  Json keyed = Json::object();
  for (std::size_t i = 0; i < kTexts.size(); ++i) keyed[kTexts[i]] = static_cast<int>(i);
  // A braced list turns into an object only if each element is a pair that starts with a string,
  // otherwise into an array: "integers" becomes an array, "nested" an object. Members keep this
  // order, which Streamed() has to follow.
  return {{"texts", texts},
          {"reals", reals},
          {"integers", {0, -42, std::numeric_limits<std::int64_t>::min()}},
          {"keyed", keyed},
          {"empty_object", Json::object()},
          {"empty_array", Json::array()},
          {"null", nullptr},
          {"nested", {{"a", {{{"b", nullptr}}, Json::array(), Json::object()}}}},
          {"placed", {{"deep", {{"deeper", {1, Json::object(), "x"}}}}, {"empty", Json::array()}}}};
}

// The same document, written as it comes.
std::string Streamed(int indent) {
  std::string text;
  JsonStream json(text, indent);
  json.OpenObject();
  json.Key("texts");
  json.OpenArray();
  for (const std::string& value : kTexts) json.String(value);
  json.CloseArray();
  json.Key("reals");
  json.OpenArray();
  for (double real : kReals) json.Real(real);
  json.CloseArray();
  json.Key("integers");
  json.OpenArray();
  json.Integer(0);
  json.Integer(-42);
  // The minimum has no positive counterpart in 64 bits, so negating it before printing the digits
  // would overflow.
  json.Integer(std::numeric_limits<std::int64_t>::min());
  json.CloseArray();
  json.Key("keyed");
  json.OpenObject();
  for (std::size_t i = 0; i < kTexts.size(); ++i) {
    json.Key(kTexts[i]);
    json.Integer(static_cast<std::int64_t>(i));
  }
  json.CloseObject();
  json.Key("empty_object");
  // Closed with nothing inside, it must come out as {} with no line break, even when indented.
  json.OpenObject();
  json.CloseObject();
  json.Key("empty_array");
  json.OpenArray();
  json.CloseArray();
  json.Key("null");
  json.Null();
  json.Key("nested");
  json.OpenObject();
  json.Key("a");
  json.OpenArray();
  json.OpenObject();
  json.Key("b");
  json.Null();
  json.CloseObject();
  // Empty and filled containers side by side check that a comma follows a closed sibling but not
  // an opening bracket.
  json.OpenArray();
  json.CloseArray();
  json.OpenObject();
  json.CloseObject();
  json.CloseArray();
  json.CloseObject();
  json.Key("placed");
  // A ready-made value set in below the top level must carry on the current depth: with indent 2,
  // "deep" starts after 4 spaces, not 2.
  json.Document(Document().at("placed"));
  json.CloseObject();
  return text;
}

class JsonStreamAsDump : public ::testing::TestWithParam<int> {};

TEST_P(JsonStreamAsDump, WritesTheBytesOfTheWholeDocument) {
  const int indent = GetParam();
  // With the default strict handler dump() would throw on the texts that are not UTF-8; replace
  // puts U+FFFD there. The false leaves valid non-ASCII characters unescaped.
  EXPECT_EQ(Streamed(indent), Document().dump(indent, ' ', false, Json::error_handler_t::replace));
}

// -1 gives one compact line, while 0 still breaks lines but adds no spaces.
INSTANTIATE_TEST_SUITE_P(Indents, JsonStreamAsDump, ::testing::Values(-1, 0, 2, 4));

}  // namespace
}  // namespace zorvex::cli
