#pragma once
#include <QString>

// Turning the user's function text into the script that the engine runs.
namespace calc {

// The number pattern of the printed values, quotes included: "+#." then `mantissaSize` zeros
// (none when it is 0 or less) then "e". With 5: "\"+#.00000e\"".
QString ValuePattern(int mantissaSize);

// True when the text holds "Function" anywhere (ASCII case-insensitive, comments included):
// the text then defines F itself.
bool DefinesFunction(const QString& functionText);

// What replaces the template's "XXXXXX": the text unchanged when it defines F, otherwise F
// wrapped around it in five lines joined by "\n" ("D = " + the whole text on the third).
QString FunctionPart(const QString& functionText);

// The text with CRLF and lone LF made CR, so that one CR ends each line and the engine's line
// numbers agree with GetErrorAtLine.
QString ToCrLineEnds(const QString& text);

// The script for this function text and number of decimals: the template with both value
// patterns and the function part put in (only the template's placeholders are replaced; one in
// the user's text stays as typed), every line end made CR.
QString GenerateScript(const QString& functionText, int mantissaSize);

}  // namespace calc
