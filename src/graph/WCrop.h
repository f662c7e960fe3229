#pragma once
#include <QDialog>

#include <cstdint>

class CombiEditNumStd;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The reframing dialog: shows the data extrema and lets the user choose an automatic window
// (the extrema widened by a margin in percent, previewed as it changes) or type the four
// bounds. The caller fills the properties, shows it modally and reads them back when IsOk is
// set; the dialog writes nothing of Calc. OK and Cancel hide it, it is never closed.
class TWCrop : public QDialog {
  Q_OBJECT
public:
  TWCrop();

  bool IsOk = false;
  bool AAutoMargin = false;
  double XXmin = 0.0;
  double XXmax = 0.0;
  double YYmin = 0.0;
  double YYmax = 0.0;
  std::int32_t AAutoMarginValue = 0;
  bool Inverse = false;  // the graph shows x = f(y): the automatic window takes the values across

  QPushButton* PBOk = nullptr;
  QPushButton* PBCancel = nullptr;
  QLabel* STXmin = nullptr;
  QLabel* STXmax = nullptr;
  QLabel* STFdeXMin = nullptr;
  QLabel* STFdeXMax = nullptr;
  QLineEdit* EFXmin = nullptr;
  QLineEdit* EFXmax = nullptr;
  QLineEdit* EFFdeXmin = nullptr;
  QLineEdit* EFFdeXMax = nullptr;
  QLabel* STXminScreen = nullptr;
  QLabel* STXmaxScreen = nullptr;
  QLabel* STYMinScreen = nullptr;
  QLabel* STYmaxScreen = nullptr;
  QLineEdit* EFXminScreen = nullptr;
  QLineEdit* EFXmaxScreen = nullptr;
  QLineEdit* EFYminScreen = nullptr;
  QLineEdit* EFYMaxScreen = nullptr;
  QRadioButton* RBAuto = nullptr;
  QRadioButton* RBManu = nullptr;
  CombiEditNumStd* CombiEditNumStd1 = nullptr;

  void PBOk_Action();
  void PBCancel_Action();
  void RBAuto_Action();
  void RBManu_Action();
  void CombiEditNumStd1_CValueChanged(double value);
  // Lays the dialog out in the current language and loads it from the properties.
  void Event_Activate();
  // Automatic: margin shown, bounds read-only on grey; manual: margin hidden, bounds editable.
  void RBAutoAdjust(bool automatic);
  // The automatic window for the margin in the field, into the properties and the bound fields.
  void AdjustAuto();

protected:
  // Loaded once per showing: an activation while shown (after the refusal message, or coming
  // back from another program) must not replace bounds the user is correcting.
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no key leaves the dialog: only its two buttons
  // The title bar's close, which the window manager may give any dialog, is Cancel.
  void closeEvent(QCloseEvent* event) override;

private:
  void showBounds();
};

// The one reframing dialog, created hidden on first use.
TWCrop& WCrop();
