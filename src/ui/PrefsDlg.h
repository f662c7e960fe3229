#pragma once
#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class CombiEditNumStd;

// The preferences dialog: language (applied at once), update check at start-up and number of
// decimals with a sample. Hidden by OK and Cancel, never closed; its caller reads it back.
class TPrefsDlg : public QDialog {
  Q_OBJECT
public:
  TPrefsDlg();

  // Properties the caller hands in and reads back.
  bool Ok = false;
  double Longueur = 0.0;
  bool MayChange = false;
  std::int32_t Unit = 0;
  std::int32_t Orientation = 0;
  std::int32_t MantissaSize = 0;

  // Controls.
  QPushButton* PBOk = nullptr;
  QPushButton* PBCancel = nullptr;
  QComboBox* PPLangage = nullptr;
  QLabel* STLangage = nullptr;
  QLabel* ImageWell1 = nullptr;
  QCheckBox* CBUpdAtStart = nullptr;
  CombiEditNumStd* CombiFormat = nullptr;
  QLabel* STFormat = nullptr;

  void PBOk_Action();
  void PBCancel_Action();
  void PPLangage_Change(int row);
  void CombiFormat_CValueChanged(double value);
  void Event_Activate();
  void Init();
  void FixeLangage();
  void CallValueChange(std::int32_t) {}
  // The caption of the update-at-start check box, in the update module's current language.
  void setUpdateAtStartCaption(const QString& caption);

protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Escape presses Cancel.
  void reject() override { PBCancel_Action(); }

private:
  bool valueChangedDuringInit_ = false;
};

// The one preferences dialog, created hidden on first use.
TPrefsDlg& PrefsDlg();

// The sample of the number-of-decimals field: `"+#.` n zeros `e"` applied to a number.
QString MantissaSample(double sample, std::int32_t decimals);
