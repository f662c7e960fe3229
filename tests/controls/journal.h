#pragma once
#include "controls/CEditNum.h"
#include "controls/TextMeasure.h"
#include "platform/Platform.h"
#include "support/FakePlatform.h"

#include <QString>
#include <QStringList>

#include <memory>

// Records message boxes and beeps in the order they come, each with the field's text colour
// at that moment: "message:<text>@std" then "beep@red" proves message, then red, then beep.
namespace controls_test {

struct Journal {
  QStringList entries;
  const CEditNum* field = nullptr;

  QString colour() const {
    if (!field) return QStringLiteral("none");
    const Color c = field->textColour();
    if (c == 0xFF0000) return QStringLiteral("red");
    if (c == controls::standardTextColour()) return QStringLiteral("std");
    return QString::number(c, 16);
  }
};

class JournalBoxes final : public platform::MessageBoxes {
public:
  explicit JournalBoxes(Journal& j) : j_(j) {}
  void plain(const QString& text) override { j_.entries << "message:" + text + "@" + j_.colour(); }
  void caution(const QString& title, const QString& text) override {
    j_.entries << "caution:" + title + ":" + text;
  }
  void note(const QString& text) override { j_.entries << "note:" + text; }
  platform::SaveAnswer saveQuestion(const QString&, const QString&, const QString&, const QString&,
                                    const QString&) override {
    return platform::SaveAnswer::Cancel;
  }

private:
  Journal& j_;
};

class JournalSound final : public platform::Sound {
public:
  explicit JournalSound(Journal& j) : j_(j) {}
  void beep() override { j_.entries << "beep@" + j_.colour(); }

private:
  Journal& j_;
};

// Fakes everywhere, with the journal in place of the message boxes and the sound.
struct JournalPlatform {
  fakes::Platform fakes;
  Journal journal;
  JournalPlatform() {
    platform::install(std::make_unique<JournalBoxes>(journal));
    platform::install(std::make_unique<JournalSound>(journal));
  }
};

// A measure with fixed metrics: every line is `height` high, every character `charWidth` wide.
class FixedMeasure final : public controls::TextMeasure {
public:
  FixedMeasure(std::int32_t height, double charWidth) : height_(height), charWidth_(charWidth) {}
  std::int32_t lineHeight(const QFont&) override { return height_; }
  double width(const QFont&, const QString& text) override { return charWidth_ * double(text.size()); }

private:
  std::int32_t height_;
  double charWidth_;
};

// Installs a fixed measure for the scope of a test.
struct MeasureScope {
  MeasureScope(std::int32_t height, double charWidth) {
    controls::installTextMeasure(std::make_unique<FixedMeasure>(height, charWidth));
  }
  ~MeasureScope() { controls::installTextMeasure(nullptr); }
};

}  // namespace controls_test
