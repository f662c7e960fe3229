#pragma once
#include <QString>

#include <string_view>

// Texts of the message boxes of a script that fails: the reason, ":", a line end, and the
// faulty line of the generated script (calc::GetErrorAtLine).
namespace calc {

// The engine's compile message (UTF-8) and the faulty line.
QString CompileErrorText(std::string_view engineMessage, const QString& faultyLine);

// Calc::StrRuntimeError and the faulty line (English: "Runtime exception at line :" + line end
// + the line).
QString RuntimeErrorText(const QString& faultyLine);

}  // namespace calc
