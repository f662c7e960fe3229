#pragma once
#include <QDialog>

#include <cstdint>

class CombiEditNumStd;
class QPushButton;

// Asks the text size of the printed table. Both buttons set IsOk: Cancel keeps the size the
// caller preset, so printing goes on with it. OK and Cancel hide the dialog, it is never closed.
class TFontSizeDlg : public QDialog {
  Q_OBJECT
public:
  TFontSizeDlg();

  std::int32_t TextSize = 0;
  bool IsOk = false;

  static constexpr std::int32_t kMinSize = 2;

  CombiEditNumStd* CombiEditNumStd1 = nullptr;
  QPushButton* PBOk = nullptr;
  QPushButton* PBCancel = nullptr;

  void PBOk_Action();
  void PBCancel_Action();
  // Lays the dialog out in the current language and shows TextSize in the field.
  void Event_Activate();

protected:
  void showEvent(QShowEvent* event) override;
  void reject() override {}  // no key leaves the dialog: only its two buttons
  // The title bar's close, which the window manager may give any dialog, is Cancel.
  void closeEvent(QCloseEvent* event) override;
};

// The one font-size dialog, created hidden on first use.
TFontSizeDlg& FontSizeDlg();

// The text size for printing the table: the dialog opens on 8; its OK gives the size typed,
// its Cancel the 8.
std::int32_t AskTableTextSize();
