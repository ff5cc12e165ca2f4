#include "game/core/profanity_filter.h"

#include <string>
#include <vector>

#include "engine/core.h"

namespace skyrend {
namespace {

/// The letter that a character stands for, or 0 for one that only separates.
char letterOf(char c) {
  constexpr std::string_view kDigits = "oizeasbt";  // what 0 to 7 are written for
  const auto byte = static_cast<unsigned char>(c);
  if (std::isalpha(byte)) return static_cast<char>(std::tolower(byte));
  if (c >= '0' && c <= '7') return kDigits[static_cast<std::size_t>(c - '0')];
  if (c == '@') return 'a';
  if (c == '$') return 's';
  if (c == '!' || c == '|') return 'i';
  return 0;
}

/// The letters alone, in lower case, each run of one letter kept once.
std::string skeleton(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    const char letter = letterOf(c);
    if (letter && (letters.empty() || letters.back() != letter)) letters += letter;
  }
  return letters;
}

// A word this short is prohibited only as a word of its own: inside others it is harmless
// ("ass" in "Bassist").
constexpr std::size_t kShortestInsideOthers = 4;

struct ProhibitedWords {
  std::vector<std::string> anywhere;  ///< skeletons found even inside other words
  std::vector<std::string> alone;     ///< skeletons of short words, found as words of their own
};

const ProhibitedWords& prohibited() {
  static const ProhibitedWords words = [] {
    ProhibitedWords all;
    for (const Node& list : ContentFiles::read("prohibited_words").entries()) {
      for (const Node& word : list.entries()) {
        std::string letters = skeleton(word.text());
        auto& kind = letters.size() < kShortestInsideOthers ? all.alone : all.anywhere;
        if (!letters.empty()) kind.push_back(std::move(letters));
      }
    }
    return all;
  }();
  return words;
}

/// The skeletons of the text's words, split where a blank or a mark stands.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words{{}};
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || (!letterOf(c) && !words.back().empty())) {
      words.emplace_back();
    } else {
      words.back() += c;
    }
  }
  std::vector<std::string> skeletons;
  for (const std::string& word : words) skeletons.push_back(skeleton(word));
  return skeletons;
}

}  // namespace

bool ProfanityFilter::containsProhibitedWord(std::string_view text) {
  const ProhibitedWords& words = prohibited();
  const std::string letters = skeleton(text);
  const auto inside = [&](const std::string& word) {
    return letters.find(word) != std::string::npos;
  };
  if (std::ranges::any_of(words.anywhere, inside)) return true;
  const std::vector<std::string> own = wordsOf(text);
  return std::ranges::any_of(
      own, [&](const std::string& word) { return std::ranges::count(words.alone, word) > 0; });
}

}  // namespace skyrend
