#pragma once
// How failed test assertions print Qt strings: as quoted text, not as a dump of their bytes.
// tests/CMakeLists.txt includes this header first in every test file; a test program built
// without Qt (the text and script engines) gets nothing from it.
#if __has_include(<QString>)
#include <QString>

#include <cstdio>
#include <ostream>
#include <string>

// Found by the test framework through the argument's namespace, so also QStringList and the
// like print their elements this way. Line breaks and other control characters are escaped so
// that a value reads on one line; other characters are written as UTF-8.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"';
  for (const char c : s.toStdString()) {
    switch (c) {
      case '\n': *os << "\\n"; break;
      case '\r': *os << "\\r"; break;
      case '\t': *os << "\\t"; break;
      case '"': *os << "\\\""; break;
      case '\\': *os << "\\\\"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char code[8];
          const unsigned byte = static_cast<unsigned char>(c);
          std::snprintf(code, sizeof code, "\\x%02X", byte);
          *os << code;
        } else {
          *os << c;
        }
    }
  }
  *os << '"';
}
#endif
