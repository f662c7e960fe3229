#pragma once
#include <QDialog>
#include <QLabel>
#include <QString>

#include <functional>

class QPushButton;
class QTextEdit;

// A label that opens an address when clicked anywhere in its rectangle.
class TLinkLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
signals:
  void MouseDown();

protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// The About box: icon, local address, version, copyright, about text, update note with the
// web link, invitation with the mail link, system version and name. OK hides it; the close
// box discards it, and the accessor makes a new one at the next use.
class TAboutDlg : public QDialog {
  Q_OBJECT
public:
  TAboutDlg();

  QPushButton* PBOk = nullptr;
  QLabel* STCopyright = nullptr;
  QLabel* STVersion = nullptr;
  QLabel* STLocalIP = nullptr;
  QLabel* ImageWell1 = nullptr;
  QLabel* STUpdate = nullptr;
  TLinkLabel* STURL = nullptr;
  QTextEdit* EFAbout = nullptr;
  QLabel* STemailTo = nullptr;
  TLinkLabel* STmailName = nullptr;
  QLabel* STSystem = nullptr;
  QLabel* STSystemName = nullptr;

  void PBOk_Action();
  void STURL_MouseDown();
  void STmailName_MouseDown();
  void STSystem_Open();
  void STSystemName_Open();
  void Event_Open();
  void Event_Activate();
  void Init();

protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
};

// The one About box, created hidden on first use.
TAboutDlg& AboutDlg();

// Where the box reads the local address it shows: the application's, handed in as it is made.
// Without a source the address is empty.
void SetLocalAddressSource(std::function<QString()> source);
