#pragma once
#include <QString>

// What a widget is given of a text that may be huge (a script line of megabytes, a feed's
// version of a million characters). Qt lays out every character it is handed, and a box grows
// with its lines: a text is bounded where it is shown, never where it is kept.
namespace platform {

struct DisplayLimits {
  int lines;       // lines shown
  int lineLength;  // characters per shown line, a closing "…" included
};

// A message box: a few lines of a few hundred characters fit any screen.
inline constexpr DisplayLimits kMessageLimits{10, 200};
// A window's title: one line, longer than any title bar.
inline constexpr DisplayLimits kTitleLimits{1, 200};

// The mark of a text cut short.
inline constexpr char16_t kEllipsis = u'\u2026';

// The first `lines` lines of `text`, each of at most `lineLength` characters (code points: a
// surrogate pair is never split). A line cut short, and the last line shown when further lines
// are left out, keep lineLength - 1 characters at most and end in "…". Line ends (CR, LF,
// CR LF, U+2028, U+2029) are kept as they stand. A text within the limits comes back
// unchanged. Limits below 1 count as 1.
QString boundedText(const QString& text, DisplayLimits limits);

}  // namespace platform
