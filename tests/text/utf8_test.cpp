// Counting and skipping characters: eight ASCII bytes at a time where the text allows, one
// character at a time elsewhere, with the same answers either way.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/Utf8.h"

namespace {

// Reference: one character at a time.
std::size_t countOneByOne(std::string_view s, std::size_t from, std::size_t to) {
  std::size_t n = 0;
  for (std::size_t i = from; i < to && i < s.size(); i += text::CharBytes(s, i)) ++n;
  return n;
}

std::size_t skipOneByOne(std::string_view s, std::size_t from, std::size_t chars) {
  std::size_t i = from;
  for (; chars > 0 && i < s.size(); --chars) i += text::CharBytes(s, i);
  return i < s.size() ? i : s.size();
}

TEST(Utf8, WordSkippingGivesTheSameCountsAsCharacters) {
  // ASCII runs of every length around a word, between characters of 2 to 4 bytes, stray
  // continuation bytes and sequences cut short.
  const char* pieces[] = {"é", "€", "\xF0\x9F\x98\x80", "\x80", "\xC3", "\xE2\x82", "\xFF"};
  std::mt19937 random(7);
  for (int round = 0; round < 3000; ++round) {
    std::string s;
    while (s.size() < 60) {
      s.append(random() % 20, 'a' + static_cast<char>(random() % 26));
      s += pieces[random() % std::size(pieces)];
    }
    const std::size_t from = random() % s.size();
    const std::size_t to = from + random() % (s.size() - from + 3);
    ASSERT_EQ(text::CountChars(s, from, to), countOneByOne(s, from, to)) << round;
    const std::size_t chars = random() % 70;
    ASSERT_EQ(text::SkipChars(s, from, chars), skipOneByOne(s, from, chars)) << round;
  }
}

TEST(Utf8, ReportsEveryByteGoneThrough) {
  std::string s(3 << 20, 'a');
  s += "é€";
  std::size_t reports = 0, total = 0;
  struct Sum {
    std::size_t* reports;
    std::size_t* total;
  } sum{&reports, &total};
  const text::Meter meter(
      [](void* self, std::size_t bytes) {
        auto* p = static_cast<Sum*>(self);
        ++*p->reports;
        *p->total += bytes;
      },
      &sum);
  EXPECT_EQ(text::CountChars(s, 0, std::string_view::npos, meter), (std::size_t{3} << 20) + 2);
  EXPECT_EQ(total, s.size());
  EXPECT_GE(reports, 3u);
  total = 0;
  EXPECT_EQ(text::SkipChars(s, 0, (std::size_t{3} << 20) + 1, meter), (std::size_t{3} << 20) + 2);
  EXPECT_EQ(total, (std::size_t{3} << 20) + 2);
}

}  // namespace
