#pragma once
#include "controls/EntryScan.h"
#include "controls/TFont.h"
#include "controls/TextStyle.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QLineEdit;

// The numeric entry field: one line edit whose whole text is checked at every change, in
// integer or real mode. A refused character is taken out again with a beep; a value outside
// the armed limits keeps its text, brings the range message and turns red; an accepted new
// value is reported through ValueChanged. The field opens at the end of its construction, so
// owners set format, limits and value afterwards.
class CEditNum : public QWidget {
  Q_OBJECT
public:
  explicit CEditNum(QWidget* parent = nullptr);

  QLineEdit* EF() const { return ef_; }

  // Notifications Qt does not have: open runs once from the constructor, activate each time
  // the holding window is activated. Public so that tests can run them.
  void EF_Open();
  void Event_Open();
  void Event_Activate();

  void SetValue(double v);        // real mode, shown with AFormat; no ValueChanged
  void SetValue(std::int32_t v);  // integer mode; no ValueChanged
  void SetMaxValue(std::int32_t max);
  void SetMaxValue(double max);
  void SetMinValue(std::int32_t min);
  void SetMinValue(double min);
  void SetLangage();  // range message texts for RovezBasic::Langage
  void SetStep(double step);
  void SetStep(std::int32_t step);
  void Increase();
  void Decrease();
  void Resize(std::int32_t margin, std::int32_t width);
  // The width EF needs to show `text` whole in its font: the text, EF's frame and the line
  // edit's inner margins.
  std::int32_t WidthToShow(const QString& text) const;
  double GetValue() const { return Value; }

  void SetTextColor(Color colour);
  void SetBackColor(Color colour);
  void SetTextBold(bool on);
  void SetTextItalic(bool on);
  void SetTextUnderline(bool on);
  void SetTextSize(std::int32_t size);
  void SetTextFont(const QString& name);
  void SetTextAlign(std::int32_t code);
  void SetTextFont(const TFont& font);

  // The colour the text is drawn in now (the standard colour, red after a range message, or
  // what SetTextColor gave).
  Color textColour() const { return textColour_; }

  std::int32_t Margin = 0;  // space around EF, at least 5 after Resize
  double DPas = 0.0;        // step in real mode
  QString AFormat;          // pattern of real values; "-###.0##" once open
  std::int32_t IPas = 0;    // step in integer mode

signals:
  void ValueChanged(double value);

protected:
  bool event(QEvent* event) override;

private:
  void EF_TextChange();
  bool EntryRealIsOk(const QString& text);
  bool EntryIntIsOk(const QString& text);
  bool scan(const QString& text, controls::EntryMode mode);
  void step(int direction);
  void writeOwnText(const QString& text);  // not validated
  void applyTextColour(Color colour);
  void applyStyle();
  controls::EntryLimits limits() const;
  void CheckVersion() const;

  QLineEdit* ef_ = nullptr;
  controls::TextStyle style_;
  Color textColour_ = 0x000000;

  double Value = 0.0;
  bool TextCanChange = false;
  std::int32_t Type = 0;  // 0 integer, 2 real
  std::int32_t IMaxValue = 0;
  double DMinValue = 0.0;
  bool HasMaxValue = false;
  bool HasMinValue = false;
  QString StrMin;
  QString StrMax;
  bool WarningFired = false;
  double LastValue = -0.123456;
  Color BackColor = 0x000000;
  double DMaxValue = 0.0;
  std::int32_t IMinValue = 0;
};
