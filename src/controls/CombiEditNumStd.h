#pragma once
#include "controls/CEditNum.h"
#include "controls/STText.h"
#include "controls/TFont.h"
#include "controls/UpDownArrows.h"

#include <QString>
#include <QWidget>

#include <cstdint>

// Caption, numeric field and stepper arrows working as one control. The three parts stay
// hidden until the first Resize, which lays them out around the field by DispoLeg and
// DispoArrow and sizes the composite from them.
class CombiEditNumStd : public QWidget {
  Q_OBJECT
public:
  explicit CombiEditNumStd(QWidget* parent = nullptr);

  CEditNum* EditNumC() const { return editNumC_; }
  STText* STTextC() const { return stTextC_; }
  UpDownArrows* ArrowUDC() const { return arrowUDC_; }

  // Open runs once from the constructor; activate each time the holding window is activated.
  void Event_Open();
  void Event_Activate();

  void SetValue(std::int32_t v);
  void SetValue(double v);
  void SetValue(double v, const QString& format);  // shown in the old format; the new one next time
  void SetMaxValue(std::int32_t max);
  void SetMaxValue(double max);
  void SetMinValue(std::int32_t min);
  void SetMinValue(double min);
  void SetStep(double step);
  void SetStep(std::int32_t step);
  void SetText(const QString& caption);  // the caption resizes itself; no new layout
  double GetValue() const;
  void Resize(std::int32_t margin, std::int32_t fieldWidth, Color outline);  // with a frame
  void Resize(std::int32_t margin, std::int32_t fieldWidth);                 // without

  // One-argument setters go to the field; two-argument ones give the first to the field and
  // the second to the caption.
  void SetTextColor(Color colour);
  void SetTextFont(const QString& name);
  void SetTextSize(std::int32_t size);
  void SetTextBold(bool on);
  void SetTextItalic(bool on);
  void SetTextUnderline(bool on);
  void SetTextBold(bool field, bool caption);
  void SetTextColor(Color field, Color caption);
  void SetTextFont(const QString& field, const QString& caption);
  void SetTextItalic(bool field, bool caption);
  void SetTextSize(std::int32_t field, std::int32_t caption);
  void SetTextUnderline(bool field, bool caption);
  void SetTextTransparent(bool on);  // the caption's
  void SetTextFont(const TFont& field);
  void SetTextFont(const TFont& field, const TFont& caption);

  std::int32_t DispoLeg = 0;    // caption 0 above, 1 left, 2 right, 3 below the field
  std::int32_t DispoArrow = 0;  // with the caption above or below: arrows 0 right, 1 left

  // What Resize set, for the painting and for tests.
  bool hasOutline() const { return Outline; }
  Color outlineColour() const { return OutlineColor; }
  std::int32_t margin() const { return Margin; }

signals:
  void CValueChanged(double value);

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void EditNumC_ValueChanged(double value);
  void ArrowUDC_Up();
  void ArrowUDC_Down();
  void resizeParts(std::int32_t fieldWidth);
  void Dispose();
  void Setlangage();
  void CheckVersion() const;

  STText* stTextC_ = nullptr;
  CEditNum* editNumC_ = nullptr;
  UpDownArrows* arrowUDC_ = nullptr;

  bool Outline = false;
  std::int32_t Margin = 0;
  Color OutlineColor = 0x7F7F7F;
};
