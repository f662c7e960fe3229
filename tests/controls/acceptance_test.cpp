/*
 * Checks the character-acceptance machines RealExpect and IntExpect against full transition
 * tables. Each machine takes a state by reference and a character, returns whether it accepts the
 * character, and moves the state only on acceptance. checkTable tries every state against sample
 * characters of each class, including look-alike digits and signs, which must be refused.
 */
#include "controls/Acceptance.h"

#include <gtest/gtest.h>

#include <vector>

using controls::IntExpect;
using controls::RealExpect;

namespace {

constexpr int R = -1;  // refused: the state stays

// Every member of a class, and a few characters that only look like members.
const std::vector<char32_t> Signs{U'+', U'-'};
const std::vector<char32_t> Digits{U'0', U'5', U'9'};
const std::vector<char32_t> Separators{U'.', U','};
const std::vector<char32_t> ExponentMarks{U'e', U'E'};
const std::vector<char32_t> Others{U' ', U'x', U'd', U'/', U':', U'\t', U'\u0663' /* Arabic 3 */,
                                   U'\uFF15' /* full-width 5 */, U'\u2212' /* minus sign */,
                                   U'\U0001F600'};

const std::vector<std::vector<char32_t>> Classes{Signs, Digits, Separators, ExponentMarks, Others};

template <class Machine>
void checkTable(Machine machine, const std::vector<std::vector<int>>& table) {
  for (int state = 0; state < static_cast<int>(table.size()); ++state) {
    for (std::size_t k = 0; k < Classes.size(); ++k) {
      for (char32_t c : Classes[k]) {
        std::int32_t s = state;
        // s is a copy because the machine writes the next state into it; after a refusal it must
        // still equal state.
        const bool accepted = machine(s, c);
        const int expected = table[state][k];
        EXPECT_EQ(accepted, expected != R) << "state " << state << " char U+" << std::hex
                                           << static_cast<unsigned>(c);
        EXPECT_EQ(s, expected == R ? state : expected)
            << "state " << state << " char U+" << std::hex << static_cast<unsigned>(c);
      }
    }
  }
}

}  // namespace

// Reading the table, "-5,e+9" walks through states 0, 1, 1, 2, 3, 4, 4. An exponent mark needs a
// digit or separator before it, and the exponent takes one sign and then digits.
TEST(Acceptance, RealMachineOverEveryStateAndClass) {
  //                 sign digit sep exp other
  checkTable(RealExpect, {{1, 1, 2, R, R},
                          {R, 1, 2, 3, R},
                          {R, 2, R, 3, R},
                          {4, 4, R, R, R},
                          {R, 4, R, R, R}});
}

// Only an optional leading sign and digits are accepted, and states 2 to 4 refuse everything.
TEST(Acceptance, IntegerMachineOverEveryStateAndClass) {
  checkTable(IntExpect, {{1, 1, R, R, R},
                         {R, 1, R, R, R},
                         {R, R, R, R, R},
                         {R, R, R, R, R},
                         {R, R, R, R, R}});
}

// States outside 0 to 4 refuse every character and are left unchanged.
TEST(Acceptance, UnknownStatesRefuseEverything) {
  for (std::int32_t state : {-1, 5, 99}) {
    for (const auto& members : Classes) {
      for (char32_t c : members) {
        std::int32_t s = state;
        EXPECT_FALSE(RealExpect(s, c));
        EXPECT_EQ(s, state);
      }
    }
  }
}
