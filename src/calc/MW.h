#pragma once
#include <QMainWindow>
#include <QString>

class QPlainTextEdit;
class QTableView;

// The main window: function text, interval, number of points, plot button and table of points.
class TMW : public QMainWindow {
  Q_OBJECT
public:
  TMW();

  // Controls.
  QPlainTextEdit* EFFonction = nullptr;
  QTableView* LB = nullptr;

  // Properties.
  double dx = 0.0;
  bool ExtendedEdit = false;
  QString GrafTitre;
  QString TitreShort;
  bool FonctionInverse = false;
  QString TitreFull;

  // Operations used by the other subsystems.
  void DoComputeGraph();
  void AdjustFunctionInvText();
  void DoResize();
  bool Event_CancelClose(bool appQuitting);
  int tableRowCount() const;
};

// The one main window, created hidden on first use.
TMW& MW();
