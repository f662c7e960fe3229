#pragma once
#include <QString>

// A text made safe for one line of the system log and one row of the event log: line breaks
// and tabs become spaces and every other control character (bidirectional controls too)
// becomes U+FFFD, so text from a feed can neither start a line of its own nor disguise one.
QString LogLine(const QString& text);
