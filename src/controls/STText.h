#pragma once
#include "controls/TFont.h"
#include "controls/TextStyle.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QLabel;

// A caption that sizes itself to its text: the label ST takes the measured size of its text
// and the container that size plus Margin on every side. Only SetText measures; the other
// setters change the look and leave the sizes until the next SetText.
class STText : public QWidget {
  Q_OBJECT
public:
  explicit STText(QWidget* parent = nullptr);

  QLabel* ST() const { return st_; }

  // Open notifications, run once from the constructor (label first, then the container).
  void ST_Open();
  void Event_Open();

  virtual void SetText(const QString& text);
  virtual void SetTextFont(const QString& name);
  virtual void SetTextSize(std::int32_t size);
  virtual void SetTextColor(Color colour);
  virtual void SetTextMargin(std::int32_t margin);
  virtual void SetTextBold(bool on);
  virtual void SetTextItalic(bool on);
  virtual void SetTextUnderline(bool on);
  virtual void ReSetText(const QString& text);  // the text only, no new size
  virtual void SetTextAlign(std::int32_t code);
  virtual void SetTextTransparent(bool on);
  virtual void SetText(const QString& text, const TFont& font);
  virtual void SetTextFont(const TFont& font);

  std::int32_t textMargin() const { return Margin; }

private:
  void SetSTWhidth();
  void Resize();
  void applyStyle();
  void CheckVersion() const;

  QLabel* st_ = nullptr;
  controls::TextStyle style_;
  std::int32_t Margin = 1;
};
