// Milliseconds for the text built-ins on texts of 1 MiB (ordinary text, a searched text that
// almost matches everywhere, many short fields), the plain position-by-position scan on a
// smaller worst case for reference, and nanoseconds per call on short texts next to that scan.
#include <chrono>
#include <cstdio>
#include <string>

#include "text/Ascii.h"
#include "text/Fields.h"
#include "text/Strings.h"

namespace {

volatile std::size_t sink;

template <typename Body>
double bestMillis(Body body, int rounds = 5) {
  double best = 1e300;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    sink = body();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (ms < best) best = ms;
  }
  return best;
}

std::size_t plainFind(std::string_view text, std::string_view find) {
  for (std::size_t i = 0; i + find.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < find.size() && text::AsciiLower(text[i + k]) == text::AsciiLower(find[k])) ++k;
    if (k == find.size()) return i;
  }
  return std::string_view::npos;
}

void row(const char* what, double ms) { std::printf("%-44s %9.3f ms\n", what, ms); }

}  // namespace

int main() {
  constexpr std::size_t kMiB = std::size_t{1} << 20;
  std::string prose;
  while (prose.size() < kMiB) prose += "The quick brown fox jumps over the lazy dog; élan, 42.5e3 + x^2. ";
  prose.resize(kMiB);
  std::string same(kMiB, 'a');
  std::string nearly(kMiB / 2, 'A');
  nearly.back() = 'b';
  std::string fields;
  while (fields.size() < kMiB) fields += "12.5;";

  std::printf("Texts of 1 MiB (best of 5)\n");
  row("InStr, ordinary text, absent word", bestMillis([&] { return std::size_t(text::InStr(prose, "zebra")); }));
  row("InStr, 512 KiB near match in 'aaa...'", bestMillis([&] { return std::size_t(text::InStr(same, nearly)); }));
  row("ReplaceAll, ordinary text, 'fox' -> 'cat'", bestMillis([&] { return text::ReplaceAll(prose, "FOX", "cat").size(); }));
  row("ReplaceAll, 512 KiB near match", bestMillis([&] { return text::ReplaceAll(same, nearly, "x").size(); }));
  row("CountFields, 200k fields", bestMillis([&] { return std::size_t(text::CountFields(fields, ";")); }));
  row("CountFields, 512 KiB near-match separator", bestMillis([&] { return std::size_t(text::CountFields(same, nearly)); }));
  row("NthField, field 150000 of 200k", bestMillis([&] { return text::NthField(fields, ";", 150000).size(); }));
  row("Len, ordinary text", bestMillis([&] { return std::size_t(text::Len(prose)); }));
  row("Mid, 1 character near the end", bestMillis([&] { return text::Mid(prose, 1000000, 1).size(); }));

  // The position-by-position scan on the same kind of text, 16 times smaller (it grows with
  // the square of the size: at 1 MiB it takes 256 times longer).
  const std::string smallSame(kMiB / 16, 'a');
  std::string smallNearly(kMiB / 32, 'A');
  smallNearly.back() = 'b';
  row("plain scan, 32 KiB near match in 64 KiB", bestMillis([&] { return plainFind(smallSame, smallNearly); }, 1));
  row("InStr, 32 KiB near match in 64 KiB", bestMillis([&] { return std::size_t(text::InStr(smallSame, smallNearly)); }));

  std::printf("\nShort texts (ns per call, 10^6 calls)\n");
  const std::string shortText = "x = 12.5; y = Sin(x) + 3";
  constexpr int kCalls = 1000000;
  const double fast = bestMillis([&] {
    std::size_t s = 0;
    for (int i = 0; i < kCalls; ++i) s += text::FindText(shortText, i % 2 ? "SIN" : "+ 3");
    return s;
  });
  const double plain = bestMillis([&] {
    std::size_t s = 0;
    for (int i = 0; i < kCalls; ++i) s += plainFind(shortText, i % 2 ? "SIN" : "+ 3");
    return s;
  });
  std::printf("%-44s %9.1f ns\n", "FindText (two-way)", fast * 1e6 / kCalls);
  std::printf("%-44s %9.1f ns\n", "plain scan, for reference", plain * 1e6 / kCalls);
  return 0;
}
