#pragma once
#include <QString>

#include <cstdint>

using Color = std::uint32_t;  // 0xRRGGBB

// The kit's font record: what the font setters of the numeric controls apply in one call.
struct TFont {
  QString Name;
  std::int32_t Size = 0;  // 0: the desktop's size
  bool Bold = false;
  bool Italic = false;
  bool UnderLine = false;
  Color Colour = 0x000000;

  TFont() { Init(); }
  // "System", 0, plain, black.
  void Init();

private:
  void CheckVersion() const;
};
