// Every kind of error, with the line it is reported at (lines count from 0; CR, LF, CRLF).
#include <gtest/gtest.h>

#include "script/Engine.h"
#include "script/recording_host.h"
#include "script/Types.h"

namespace {

using script::CompileCode;

// One row per compile error: the source, the expected 0-based line, the CompileCode and the exact
// message.
struct CompileCase {
  const char* source;
  int line;
  CompileCode code;
  const char* message;
};

const CompileCase kCompileCases[] = {
    {"Dim a As Integer\na = b", 1, CompileCode::UndefinedIdentifier, "Undefined identifier: b"},
    {"Print 1\rPrint Foo(2)", 1, CompileCode::UnknownFunction, "Unknown function: Foo"},
    {"Print 1\r\n\r\nPrint Sin(1, 2)", 2, CompileCode::ArgumentCount, "Wrong number of arguments: Sin"},
    {"Print G()\nFunction G(a As Double) As Double\nReturn a\nEnd Function", 0, CompileCode::ArgumentCount,
     "Wrong number of arguments: G"},
    {"Dim s As String\ns = 1", 1, CompileCode::TypeMismatch, "Type mismatch"},
    {"Dim s As String\ns = \"a\" - \"b\"", 1, CompileCode::TypeMismatch, "Type mismatch"},
    {"Dim b As Boolean\nb = 1 < \"2\"", 1, CompileCode::TypeMismatch, "Type mismatch"},
    {"While 1\nWend", 0, CompileCode::TypeMismatch, "Type mismatch"},
    {"Dim x As Double\nDim X As Integer", 1, CompileCode::Duplicate, "Duplicate declaration: X"},
    {"Dim i As Double\nFor i As Integer = 1 To 2\nNext", 1, CompileCode::Duplicate, "Duplicate declaration: i"},
    {"Function F() As Double\nReturn 1\nEnd Function\nFunction f() As Double\nReturn 2\nEnd Function", 3,
     CompileCode::Duplicate, "Duplicate declaration: f"},
    {"Const K = 1\nK = 2", 1, CompileCode::NotAssignable, "Cannot assign to a constant: K"},
    {"Pi = 3", 0, CompileCode::NotAssignable, "Cannot assign to a constant: Pi"},
    {"Dim n As Integer\nConst C = n", 1, CompileCode::Syntax, "Constant expression expected"},
    {"Exit Do", 0, CompileCode::Misplaced, "Exit Do outside a Do"},
    {"Return", 0, CompileCode::Misplaced, "Return outside a function"},
    {"If True Then\nFunction F() As Double\nEnd Function\nEnd If", 1, CompileCode::Misplaced,
     "Syntax error: Function inside a block"},
    {"Dim a As Integer\n\nIf a = 1\nEnd If", 2, CompileCode::Syntax, "Syntax error: Then expected"},
    {"Dim a As Integer\nFor a = 1 To 2\nPrint a", 1, CompileCode::Syntax, "Syntax error: Next missing"},
    {"Dim a\n", 0, CompileCode::Syntax, "Syntax error: As expected"},
    {"Dim a As Single", 0, CompileCode::Syntax, "Unknown type: Single"},
    {"Print \"open", 0, CompileCode::Syntax, "Unterminated string"},
    {"Print 1 $ 2", 0, CompileCode::Syntax, "Invalid character: $"},
    {"Print 12abc", 0, CompileCode::Syntax, "Invalid number: 12a"},
    {"Print (1 + 2", 0, CompileCode::Syntax, "Syntax error: \")\" expected"},
    {"Print 1\nNext", 1, CompileCode::Syntax, "Syntax error: unexpected Next"},
    // Only the first error is reported, also when a later procedure header is faulty.
    {"a = 1\nb = 2", 0, CompileCode::UndefinedIdentifier, "Undefined identifier: a"},
    {"Print 1\nFunction F(x As Double) As\nEnd Function\nx = 1", 1, CompileCode::Syntax,
     "Syntax error: type expected"},
    {"x = 1\nFunction F(x As Double) As\nEnd Function", 0, CompileCode::UndefinedIdentifier,
     "Undefined identifier: x"},
    // A call above a faulty header reports the header, not an unknown name.
    {"Dim y As Double\ny = F(1)\nFunction F(x) As Double\nReturn x\nEnd Function", 2, CompileCode::Syntax,
     "Syntax error: As expected"},
    {"Show 1\nSub Show(v As Double\nEnd Sub", 1, CompileCode::Syntax, "Syntax error: \",\" or \")\" expected"},
    {"Function G() As Double\nReturn H\nEnd Function\nFunction H() As Dbl\nEnd Function", 3, CompileCode::Syntax,
     "Unknown type: Dbl"},
};

// Each row of kCompileCases becomes its own test through INSTANTIATE_TEST_SUITE_P below.
class CompileErrors : public testing::TestWithParam<CompileCase> {};

TEST_P(CompileErrors, ReportedOnceAtTheOffendingLine) {
  const CompileCase& c = GetParam();
  RecordingHost host;
  EXPECT_EQ(script::run(c.source, host), script::Outcome::CompileError);
  // Exactly one error per source: compilation stops at the first error it reports.
  ASSERT_EQ(host.compileErrors.size(), 1u) << c.source;
  EXPECT_EQ(host.compileErrors[0].line, c.line) << c.source;
  // The reported number equals the CompileCode enumerator's value, so reordering CompileCode
  // changes the numbers hosts receive.
  EXPECT_EQ(host.compileErrors[0].number, static_cast<int>(c.code)) << c.source;
  EXPECT_EQ(host.compileErrors[0].message, c.message) << c.source;
  // A source that fails to compile never runs, so no runtime error appears beside it.
  EXPECT_TRUE(host.runtimeErrors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, CompileErrors, testing::ValuesIn(kCompileCases));

// One row per runtime error: the source, the 0-based line where the failing part sits, and the
// message.
struct RuntimeCase {
  const char* source;
  int line;
  const char* message;
};

const RuntimeCase kRuntimeCases[] = {
    {"Dim z As Integer\nPrint 1 \\ z", 1, "Division by zero"},
    {"Dim z As Integer\r\nPrint 3 Mod z", 1, "Division by zero"},
    {"Dim z As Double = 0.2\rPrint 3 Mod z", 1, "Division by zero"},   // 0.2 is Integer 0 here
    {"Dim a(3) As Integer\nPrint a(4)", 1, "Index out of range"},
    {"Dim a(3) As String\nDim k As Integer = -1\na(k) = \"x\"", 2, "Index out of range"},
    {"Dim n As Integer = 20000000\nDim a(n) As Double", 1, "List too large"},
    {"Print F(1)\nFunction F(n As Integer) As Integer\nReturn F(n + 1)\nEnd Function", 2, "Stack overflow"},
    // Lists in a recursive function count together.
    {"Print F(1)\nFunction F(n As Integer) As Integer\nDim a(1000000) As Double\nReturn F(n + 1)\nEnd Function", 2,
     "List too large"},
    {"Dim s As String = \"ab\"\nWhile True\n  s = s + s\nWend", 2, "String too long"},
    {"Dim s As String = \"ab\"\nDim k As Integer\nFor k = 1 To 40\n  s = ReplaceAll(s, \"a\", s)\nNext", 3,
     "String too long"},
    // A multi-line construct reports the line of the part that failed.
    {"Dim z As Integer\nIf False Then\nPrint 1\nElseIf 1 \\ z = 0 Then\nPrint 2\nEnd If", 3, "Division by zero"},
    {"Dim z As Integer\nDo\nPrint 1\nLoop Until 1 \\ z = 0", 3, "Division by zero"},
    {"Dim z As Integer\nSelect Case 1\nCase 2\nCase 1 \\ z\nEnd Select", 3, "Division by zero"},
    // After a call returns, the caller's line is current again.
    {"Dim z As Integer\nPrint G() \\ z\nFunction G() As Integer\nReturn 1\nEnd Function", 1, "Division by zero"},
};

// Each row of kRuntimeCases becomes its own test.
class RuntimeErrors : public testing::TestWithParam<RuntimeCase> {};

TEST_P(RuntimeErrors, StopTheRunAtTheirLine) {
  const RuntimeCase& c = GetParam();
  RecordingHost host;
  // Every source here compiles, so the outcome comes from execution.
  EXPECT_EQ(script::run(c.source, host), script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u) << c.source;
  // The expected line is where execution stood when the error struck, which may differ from where
  // the enclosing statement begins.
  EXPECT_EQ(host.runtimeErrors[0].line, c.line) << c.source;
  EXPECT_EQ(host.runtimeErrors[0].message, c.message) << c.source;
  EXPECT_TRUE(host.compileErrors.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RuntimeErrors, testing::ValuesIn(kRuntimeCases));

}  // namespace
