#pragma once
#include <QDialog>
#include <QString>

#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The update dialog of the update component. It is created hidden when the update texts are
// first applied and nothing shows it; its timer stops itself at the first tick. Its handlers
// and version methods work all the same when called.
class TUpdateDlg : public QDialog {
  Q_OBJECT
public:
  TUpdateDlg();

  // Stand-in for the web view: no web engine is part of the program, and nothing loads a page.
  QWidget* HTMLViewer1 = nullptr;
  QPushButton* PBNo = nullptr;
  QPushButton* PBYes = nullptr;
  QPushButton* PBOk = nullptr;
  QLabel* STProgramIsUpdate = nullptr;
  QProgressBar* ProgBarURL = nullptr;
  QPushButton* PBAbort = nullptr;
  QTimer* TimerUpdate = nullptr;

  QString WebAdress;
  std::int32_t NumberOfTry = 0;
  bool IsOk = false;
  bool NoError = false;
  bool MsgAlreadyPublished = false;

  void HTMLViewer1_DocumentComplete(const QString& url) {}
  void HTMLViewer1_Error(std::int32_t errorNumber, const QString& errorMessage);
  void HTMLViewer1_TitleChanged(const QString& title) {}
  void HTMLViewer1_DocumentProgressChanged(const QString& url, std::int32_t percentageComplete);
  void PBNo_Action();
  void PBYes_Action();
  void PBOk_Action();
  void PBAbort_Action() { DoAbort(); }
  void TimerUpdate_Action();
  void Event_Activate();
  void Event_Open();

  // True when the first major.minor.patch text is the lower one; other shapes show a message
  // once per dialog and answer false.
  bool IsVersionLessThan(const QString& first, const QString& second);
  void CheckVersion();
  void DoAbort();

protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

// The one update dialog, created hidden on first use.
TUpdateDlg& UpdateDlg();
