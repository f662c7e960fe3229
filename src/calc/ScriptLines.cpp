/*
 * Finds the line-end sequence a text uses and picks one line by index; GetErrorAtLine chains the
 * two to fetch the line the engine reports. The same namespace also builds the failure message
 * texts from a reason and that line.
 */
#include "calc/ScriptLines.h"

#include "calc/Calc.h"

namespace calc {

QString GetEol(const QString& text, int& length) {
  qsizetype i = 0;
  while (i < text.size() && text[i].unicode() >= 32) ++i;
  // When no control character is found, i equals the size and the sequence is the single NUL
  // character. "ab\r\ncd" gives "\r\n", length 2.
  QString eol = i < text.size() ? QString(text[i]) : QString(QChar(0));
  if (i + 1 < text.size() && text[i + 1].unicode() < 32) eol += text[i + 1];
  length = static_cast<int>(eol.size());
  return eol;
}

QString GetLine(const QString& text, int index, const QString& eol, int eolLength) {
  // Positions from 1, as the lookup was first written; a line counts only when `eol` ends it.
  qsizetype start = 1;
  int k = 0;
  const QString sequence = eol.left(eolLength < 0 ? 0 : eolLength);
  if (sequence.isEmpty()) return {};
  for (;;) {
    // start is 1-based, so once it reaches the size no full line can remain.
    if (text.size() <= start) return {};
    const qsizetype found = text.indexOf(sequence, start - 1);
    if (found < 0) return {};
    // Example "ab\rcd\r", index 0: found is 2 and p is 3, so mid(0, 2) gives "ab".
    const qsizetype p = found + 1;
    if (k == index) return text.mid(start - 1, p - start);
    // The next line starts just past the sequence, still counted from 1: 3 + 1 = 4, which is 'c'
    // at index 3.
    start = p + sequence.size();
    ++k;
  }
}

QString GetErrorAtLine(const QString& script, int line) {
  int length = 0;
  const QString eol = GetEol(script, length);
  return GetLine(script, line, eol, length);
}

}  // namespace calc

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
