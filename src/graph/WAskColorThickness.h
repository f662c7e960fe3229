#pragma once
#include <QDialog>

#include <cstdint>

class ColorSwatch;
class CombiEditNumStd;
class QLabel;
class QPushButton;

using Color = std::uint32_t;  // 0xRRGGBB

// The plot settings: paper, curve and axis colours and the two pen widths. The caller fills
// the five style properties, shows the dialog modally and reads them back when IsOk is set;
// the dialog touches neither App nor the graph. OK and Cancel hide it, it is never closed.
class TWAskColorThickness : public QDialog {
  Q_OBJECT
public:
  TWAskColorThickness();

  Color AxisColor = 0x000000;
  std::int32_t AxisThickness = 0;
  Color BgkColor = 0xFFFFFF;
  Color StrokeColor = 0x000000;
  std::int32_t StrokeThickness = 0;
  bool IsOk = false;

  static constexpr int kDesignWidth = 259;

  QLabel* STPaperColor = nullptr;
  QLabel* STStrokeColor = nullptr;
  QLabel* STAxisColor = nullptr;
  ColorSwatch* RPaper = nullptr;
  ColorSwatch* RStroke = nullptr;
  ColorSwatch* RAxis = nullptr;
  CombiEditNumStd* CombiEditNumStdStroke = nullptr;
  CombiEditNumStd* CombiEditNumStdAxis = nullptr;
  QPushButton* PBOk = nullptr;
  QPushButton* PBCancel = nullptr;
  QPushButton* PBReset = nullptr;

  bool RPaper_MouseDown();
  bool RStroke_MouseDown();
  bool RAxis_MouseDown();
  void PBOk_Action();
  void PBCancel_Action();
  void PBReset_Action();
  // Lays the dialog out in the current language and loads it from the properties.
  void Resize();

protected:
  // Loaded once per showing, not at each activation: the colour picker's closing activates
  // the dialog again and must not wipe widths typed before it opened.
  void showEvent(QShowEvent* event) override;
  void reject() override { PBCancel_Action(); }  // Escape is Cancel

private:
  void pickInto(ColorSwatch* swatch, Color& property);
};

// The one plot-settings dialog, created hidden on first use.
TWAskColorThickness& WAskColorThickness();
