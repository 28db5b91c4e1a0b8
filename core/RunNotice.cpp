// SPDX-License-Identifier: MIT
#include "RunNotice.h"

namespace zorvex {

// Both loops pass the separator of the calculator's own fields, so neither sentence falls back on
// the "." that UnparsedRead::Describe takes by default.
std::vector<std::string> RunNoticeSentences(const Calculator& calculator) {
  const std::string& separator = calculator.Fields().DecimalSeparator();
  std::vector<std::string> sentences;
  for (const UnparsedRead& read : calculator.UnparsedReads()) {
    sentences.push_back(read.Describe(separator));
  }
  for (const UnreachedRequest& request : calculator.Unreached()) {
    sentences.push_back(request.Describe(separator));
  }
  return sentences;
}

std::string RunNoticeText(const Calculator& calculator) {
  std::string text;
  for (const std::string& sentence : RunNoticeSentences(calculator)) {
    // The blank line goes only between sentences, so no sentences leave the text empty.
    if (!text.empty()) text += "\n\n";
    text += sentence;
  }
  return text;
}

}  // namespace zorvex
