/*
 * Turns the user's function text into the script the engine runs. ValuePattern and FunctionPart
 * make the two replacement pieces, and GenerateScript copies the template piece by piece, putting
 * those pieces in at the placeholders. ToCrLineEnds then makes every line end a single CR, so the
 * engine's line numbers match the lines of the script.
 */
#include "calc/ScriptGeneration.h"

#include "calc/ScriptTemplate.h"
#include "text/Ascii.h"

namespace calc {

QString ValuePattern(int mantissaSize) {
  QString pattern = QStringLiteral("\"+#.");
  // A mantissaSize of 0 or less adds no zeros, giving "\"+#.e\"".
  if (mantissaSize > 0) pattern += QString(mantissaSize, QLatin1Char('0'));
  pattern += QStringLiteral("e\"");
  return pattern;
}

bool DefinesFunction(const QString& functionText) {
  // The text is converted to UTF-8 for text::FindText, and npos means "Function" was not found.
  return text::FindText(functionText.toUtf8().toStdString(), "Function") != std::string::npos;
}

QString FunctionPart(const QString& functionText) {
  if (DefinesFunction(functionText)) return functionText;
  return QStringLiteral("Function F(x as double) as double\n"
                        "Dim D as double\n"
                        "D = ") +
         functionText +
         QStringLiteral("\n"
                        "Return D\n"
                        "End Function");
}

QString ToCrLineEnds(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == QLatin1Char('\r')) {
      out += c;
      // The LF of a CRLF pair is skipped, so the pair leaves one CR: "a\r\nb\nc" becomes
      // "a\rb\rc".
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;  // CRLF
    } else if (c == QLatin1Char('\n')) {
      out += QLatin1Char('\r');
    } else {
      out += c;
    }
  }
  return out;
}

QString GenerateScript(const QString& functionText, int mantissaSize) {
  // Built piece by piece from the template, so a placeholder inside the user's text is never
  // replaced.
  const QString pattern = ValuePattern(mantissaSize);
  const QString function = FunctionPart(functionText);
  const std::string_view tpl = ScriptTemplate;
  QString script;
  std::size_t pos = 0;
  while (pos < tpl.size()) {
    const std::size_t f = tpl.find(ValuePatternPlaceholder, pos);
    const std::size_t x = tpl.find(FunctionPlaceholder, pos);
    // npos is the largest size_t, so min picks whichever placeholder comes first and is npos only
    // when neither remains.
    const std::size_t next = std::min(f, x);
    const std::size_t end = next == std::string_view::npos ? tpl.size() : next;
    // The template is plain ASCII, so Latin-1 decoding copies its bytes unchanged.
    script += QString::fromLatin1(tpl.data() + pos, static_cast<qsizetype>(end - pos));
    if (next == std::string_view::npos) break;
    if (next == f) {
      script += pattern;
      pos = f + ValuePatternPlaceholder.size();
    } else {
      script += function;
      pos = x + FunctionPlaceholder.size();
    }
  }
  // Converting last also turns the "\n" joins of FunctionPart and any line ends in the user's text
  // into CR.
  return ToCrLineEnds(script);
}

}  // namespace calc
