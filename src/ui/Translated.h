#pragma once
#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The languages of the interface and the one way every module writes a text in all of them.
namespace lang {

// The languages, in the order of RovezBasic::Langage: 0 English, 1 French, 2 German. A new
// language is one more here; every text then stops compiling until it is given in it too.
inline constexpr std::int32_t kLanguageCount = 3;

// One of the languages: made only from an index in range (LanguageOf), so a text is never
// read past its languages.
class Language {
public:
  constexpr std::size_t index() const { return index_; }
  // The first language, English.
  static constexpr Language first() { return Language(0); }

private:
  explicit constexpr Language(std::size_t index) : index_(index) {}
  friend constexpr std::optional<Language> LanguageOf(std::int32_t index);
  std::size_t index_;
};

// The language of an index; none outside 0..kLanguageCount - 1. Each module keeps its own rule
// for that case: most change nothing, the update layer speaks English.
constexpr std::optional<Language> LanguageOf(std::int32_t index) {
  if (index < 0 || index >= kLanguageCount) return std::nullopt;
  return Language(static_cast<std::size_t>(index));
}

// One text in every language, side by side in the order above. It is made at compile time from
// exactly one literal per language, none of them empty.
class Translated {
public:
  template <typename... Texts>
    requires(sizeof...(Texts) == kLanguageCount && (std::same_as<Texts, const char16_t*> && ...))
  consteval Translated(Texts... texts) : texts_{texts...} {
    for (const char16_t* text : texts_)
      if (!text || !*text) throw "a translated text is missing in a language";
  }

  QString in(Language language) const { return QString::fromUtf16(texts_[language.index()]); }

private:
  std::array<const char16_t*, kLanguageCount> texts_;
};

// One text of a struct of texts (one QString member a text) in every language.
template <typename Texts>
struct TextRow {
  QString Texts::*text;
  Translated words;
};

// The struct of texts in each language, filled from its rows.
template <typename Texts>
std::array<Texts, kLanguageCount> TextsInEveryLanguage(std::span<const TextRow<Texts>> rows) {
  std::array<Texts, kLanguageCount> texts;
  for (std::int32_t k = 0; k < kLanguageCount; ++k) {
    const Language language = *LanguageOf(k);
    for (const TextRow<Texts>& row : rows)
      texts[language.index()].*row.text = row.words.in(language);
  }
  return texts;
}

}  // namespace lang
