// The linear text search: the same answers as a plain scan, also on the texts that make a plain
// scan quadratic, and its work reported in pieces to a meter that may stop it.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/Ascii.h"
#include "text/Fields.h"
#include "text/Search.h"
#include "text/Strings.h"

namespace {

using text::TextSearch;
constexpr auto npos = std::string_view::npos;

// The obvious quadratic scan, as the reference.
std::size_t plainFind(std::string_view text, std::string_view find, std::size_t from) {
  if (find.empty() || from > text.size() || find.size() > text.size() - from) return npos;
  for (std::size_t i = from; i + find.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < find.size() && text::AsciiLower(text[i + k]) == text::AsciiLower(find[k])) ++k;
    if (k == find.size()) return i;
  }
  return npos;
}

TEST(TextSearch, FindsAsCaseInsensitiveBytes) {
  const struct {
    const char* text;
    const char* find;
    std::size_t from;
    std::size_t expected;
  } cases[] = {
      {"Hello", "LL", 0, 2},          {"Hello", "l", 3, 3},          {"Hello", "l", 4, npos},
      {"Hello", "", 0, npos},         {"", "a", 0, npos},            {"abc", "abcd", 0, npos},
      {"abc", "c", 3, npos},          {"abc", "c", 9, npos},         {"aaab", "AAB", 0, 1},
      {"abababac", "ABAC", 0, 4},     {"abcabcabd", "abcabd", 0, 3}, {"xAbAbAbAy", "ababa", 0, 1},
      {"Été", "été", 0, npos},        {"été", "TÉ", 0, npos},        {"été", "té", 0, 2},
      {"zzazzazzb", "zzb", 0, 6},     {"ba", "ab", 0, npos},         {"aXbXc", "x", 2, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextSearch(c.find).in(c.text, c.from), c.expected) << c.text << " / " << c.find << " @" << c.from;
    EXPECT_EQ(text::FindText(c.text, c.find, c.from), c.expected) << c.text << " / " << c.find;
  }
}

TEST(TextSearch, AgreesWithAPlainScanOnRandomTexts) {
  // Few bytes, letters in both cases: many near matches and periodic searched texts.
  std::mt19937 random(20261214);
  const std::string letters = "abAB;";
  auto make = [&](std::size_t size) {
    std::string s(size, 'a');
    for (char& c : s) c = letters[random() % letters.size()];
    return s;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string hay = make(random() % 40);
    std::string find = make(1 + random() % 8);
    if (round % 3 == 0 && hay.size() > 2) {  // often a piece of the text itself, maybe repeated
      const std::size_t at = random() % (hay.size() - 1);
      find = hay.substr(at, 1 + random() % (hay.size() - at - 1));
      if (round % 2 == 0) find += find;
    }
    const std::size_t from = random() % (hay.size() + 2);
    ASSERT_EQ(TextSearch(find).in(hay, from), plainFind(hay, find, from)) << hay << " / " << find << " @" << from;
  }
}

// Texts of 1 MiB on which a plain scan compares half a million bytes at each position.
struct Worst {
  std::string text;
  std::string find;
};

Worst almostEverywhere() {
  Worst w{std::string(1 << 20, 'a'), std::string(1 << 19, 'A')};
  w.find.back() = 'b';
  return w;
}

TEST(TextSearch, SearchedTextThatAlmostMatchesEverywhere) {
  Worst w = almostEverywhere();
  EXPECT_EQ(TextSearch(w.find).in(w.text), npos);
  EXPECT_EQ(text::InStr(w.text, w.find), 0);
  EXPECT_EQ(text::CountFields(w.text, w.find), 1);
  EXPECT_EQ(text::ReplaceAll(w.text, w.find, "x"), w.text);

  w.text.back() = 'B';
  const int expected = static_cast<int>(w.text.size() - w.find.size()) + 1;
  EXPECT_EQ(text::InStr(w.text, w.find), expected);
  EXPECT_EQ(text::CountFields(w.text, w.find), 2);
  EXPECT_EQ(text::NthField(w.text, w.find, 2), "");
  EXPECT_EQ(text::NthField(w.text, w.find, 1).size(), w.text.size() - w.find.size());
  EXPECT_EQ(text::ReplaceAll(w.text, w.find, "x"), std::string(w.text.size() - w.find.size(), 'a') + "x");
}

TEST(TextSearch, ManyFieldsOfALongText) {
  // 1 MiB of "ab;" fields, the separator a long near-match of the fields.
  std::string text;
  for (int k = 0; k < 100000; ++k) text += "aaaaaaaaa;";
  EXPECT_EQ(text::CountFields(text, ";"), 100001);
  EXPECT_EQ(text::NthField(text, ";", 77777), "aaaaaaaaa");
  EXPECT_EQ(text::NthField(text, ";", 100001), "");
  EXPECT_EQ(text::CountFields(text, "aaaaaaaaa;aaaaaaaaa;b"), 1);
  EXPECT_EQ(text::ReplaceAll(text, "A;", ";").size(), text.size() - 100000);
  EXPECT_EQ(text::InStr(text, ";AAAAAAAAA;a;"), 0);
}

// Collects what a search reports; throws once asked to stop after `stopAfter` reports, or
// once the reports add up to `stopAtTotal`.
struct Recorder {
  std::vector<std::size_t> reports;
  int stopAfter = -1;
  std::size_t stopAtTotal = std::numeric_limits<std::size_t>::max();
  text::Meter meter() {
    return text::Meter(
        [](void* self, std::size_t bytes) {
          auto& r = *static_cast<Recorder*>(self);
          r.reports.push_back(bytes);
          if (r.stopAfter >= 0 && static_cast<int>(r.reports.size()) > r.stopAfter) throw std::runtime_error("stop");
          if (r.total() >= r.stopAtTotal) throw std::runtime_error("stop");
        },
        this);
  }
  std::size_t total() const {
    std::size_t sum = 0;
    for (auto b : reports) sum += b;
    return sum;
  }
};

TEST(TextSearch, ReportsItsWorkInPieces) {
  const std::string text(8 << 20, 'x');
  Recorder r;
  EXPECT_EQ(TextSearch("xy").in(text, 0, r.meter()), npos);
  EXPECT_EQ(r.total(), text.size());
  EXPECT_GE(r.reports.size(), 8u);
  for (auto b : r.reports) EXPECT_LE(b, text::kMeterPiece + 2);

  Recorder found;
  EXPECT_EQ(TextSearch("xx").in(text, 3 << 20, found.meter()), std::size_t{3} << 20);
  EXPECT_EQ(found.total(), 2u);   // only what was looked at
}

TEST(TextSearch, AMeterThatThrowsStopsTheWork) {
  const std::string text(16 << 20, 'a');
  const struct {
    const char* name;
    void (*work)(const std::string&, const text::Meter&);
  } cases[] = {
      {"InStr", [](const std::string& s, const text::Meter& m) { text::InStr(s, "b", m); }},
      {"ReplaceAll", [](const std::string& s, const text::Meter& m) { text::ReplaceAll(s, "ab", "c", m); }},
      {"NthField", [](const std::string& s, const text::Meter& m) { text::NthField(s, ";", 2, m); }},
      {"CountFields", [](const std::string& s, const text::Meter& m) { text::CountFields(s, "aab", m); }},
      {"Len", [](const std::string& s, const text::Meter& m) { text::Len(s, m); }},
      {"Right", [](const std::string& s, const text::Meter& m) { text::Right(s, 3, m); }},
      {"Mid", [](const std::string& s, const text::Meter& m) { text::Mid(s, 15 << 20, 2, m); }},
  };
  for (const auto& c : cases) {
    Recorder r;
    r.stopAfter = 2;
    EXPECT_THROW(c.work(text, r.meter()), std::runtime_error) << c.name;
    EXPECT_EQ(r.reports.size(), 3u) << c.name;
    EXPECT_LE(r.total(), 3 * (text::kMeterPiece + 8)) << c.name;
  }
}

TEST(TextSearch, PreparingALongSearchedTextIsReported) {
  // The text is short, so the search itself looks at nearly nothing: the work is in `find`.
  const std::string find(8 << 20, 'x');
  const struct {
    const char* name;
    void (*work)(const std::string&, const text::Meter&);
  } cases[] = {
      {"InStr", [](const std::string& f, const text::Meter& m) { EXPECT_EQ(text::InStr("abc", f, m), 0); }},
      {"NthField", [](const std::string& f, const text::Meter& m) { EXPECT_EQ(text::NthField("abc", f, 1, m), "abc"); }},
      {"CountFields", [](const std::string& f, const text::Meter& m) { EXPECT_EQ(text::CountFields("abc", f, m), 1); }},
      {"ReplaceAll", [](const std::string& f, const text::Meter& m) { EXPECT_EQ(text::ReplaceAll("abc", f, "y", m), "abc"); }},
  };
  for (const auto& c : cases) {
    Recorder r;
    c.work(find, r.meter());
    EXPECT_GE(r.total(), find.size()) << c.name;
  }
}

TEST(TextSearch, ReplaceAllReportsWhatItBuilds) {
  // 32 bytes read, 64 MiB built.
  const std::string text(32, ';');
  const std::string repl(2 << 20, 'r');
  Recorder whole;
  EXPECT_EQ(text::ReplaceAll(text, ";", repl, whole.meter()).size(), 32 * repl.size());
  EXPECT_GE(whole.total(), 32 * repl.size());

  // A meter that stops the work ends it early, not once the whole result is built.
  Recorder stopped;
  stopped.stopAtTotal = 4 << 20;
  EXPECT_THROW(text::ReplaceAll(text, ";", repl, stopped.meter()), std::runtime_error);
  EXPECT_LT(stopped.total(), std::size_t{4 << 20} + repl.size() + text::kMeterPiece);
}

}  // namespace
