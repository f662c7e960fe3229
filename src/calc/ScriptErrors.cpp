/*
 * Builds the two failure message texts by joining a reason, a colon, the LF line end in kLineEnd
 * and the faulty script line, so both boxes share one layout.
 */
#include "calc/ScriptErrors.h"

#include "calc/Calc.h"

namespace calc {

namespace {
const QString kLineEnd = QStringLiteral("\n");  // the program's line end in message texts
}

QString CompileErrorText(std::string_view engineMessage, const QString& faultyLine) {
  return QString::fromUtf8(engineMessage.data(), static_cast<qsizetype>(engineMessage.size())) +
         QStringLiteral(":") + kLineEnd + faultyLine;
}

QString RuntimeErrorText(const QString& faultyLine) {
  return Calc::StrRuntimeError + QStringLiteral(":") + kLineEnd + faultyLine;
}

}  // namespace calc
