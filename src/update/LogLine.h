#pragma once
#include <QString>

// The most a log line takes, in UTF-8 bytes. The system log drops a message larger than its
// socket takes without a word (a 250 KB feed title vanished), so every line is bounded here.
inline constexpr qsizetype kLogLineBytes = 8 * 1024;

// A text made safe for one line of the system log and one row of the event log: line breaks
// and tabs become spaces and every other control character (bidirectional controls too)
// becomes U+FFFD, so text from a feed can neither start a line of its own nor disguise one.
// A text longer than kLogLineBytes in UTF-8 keeps what fits with a closing "…"; a character
// is never cut, nor a surrogate pair split.
QString LogLine(const QString& text);
