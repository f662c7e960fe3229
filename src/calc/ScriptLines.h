#pragma once
#include <QString>

#include <string_view>

// Cutting texts into lines at their own line end: the title's first line of the function text,
// and the faulty line of a generated script.
namespace calc {

// The line-end sequence of a text: the first character whose code is below 32 (TAB counts),
// followed by the next character when that one is below 32 too (CR LF, LF CR, CR CR). A text
// without such a character gives the one character of code 0. `length` receives its size.
QString GetEol(const QString& text, int& length);

// Line `index` (from 0) of the text cut at `eol` (of `eolLength` characters). Only a line that
// the sequence ends is found: the last line of a text without a final line end, any line of a
// text of one character, and a line beyond the text come back empty.
QString GetLine(const QString& text, int index, const QString& eol, int eolLength);

// Line `line` (from 0, as the engine reports it) of the generated script `script`; empty when
// there is no such line.
QString GetErrorAtLine(const QString& script, int line);

}  // namespace calc

// Texts of the message boxes of a script that fails: the reason, ":", a line end, and the
// faulty line of the generated script (calc::GetErrorAtLine).
namespace calc {

// The engine's compile message (UTF-8) and the faulty line.
QString CompileErrorText(std::string_view engineMessage, const QString& faultyLine);

// Calc::StrRuntimeError and the faulty line (English: "Runtime exception at line :" + line end
// + the line).
QString RuntimeErrorText(const QString& faultyLine);

}  // namespace calc
