#pragma once

#include <string_view>

namespace skyrend {

/// Tells whether a text that players will read holds a prohibited word, from the word lists in
/// content/prohibited_words.yaml. Spelling tricks do not hide a word: case, blanks, punctuation,
/// repeated letters and digits that stand for letters are seen through.
class ProfanityFilter {
 public:
  static bool containsProhibitedWord(std::string_view text);
};

}  // namespace skyrend
