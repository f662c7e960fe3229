#pragma once
#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

class CEditNum;
class CombiEditNumStd;
class PointsTableModel;
class PointsTableView;
class QAction;
class QDropEvent;
class QImage;
class QLabel;
class QMenu;
class QMenuBar;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class MWScriptHost;

// The main window: function text, interval, number of points, plot button and table of points.
// The script template, the generated script and the argument line are plain texts; myScript is
// the host side of the script engine's run.
class TMW : public QMainWindow {
  Q_OBJECT
public:
  TMW();
  ~TMW() override;

  // Properties.
  bool MovedByMW = false;
  bool ToolsAlreadyPlaced = false;
  std::int32_t SelectedRowForCM = 0;
  double dx = 0.0;  // step of the last request, also a refused one
  bool ExtendedEdit = false;
  QString GrafTitre;
  QString TitreShort;
  bool FonctionInverse = false;
  QString TitreFull;

  // Controls.
  PointsTableView* LB = nullptr;
  QLabel* STXMin = nullptr;
  QLabel* STXMax = nullptr;
  CombiEditNumStd* CombiEditNumStd1 = nullptr;
  CEditNum* CEditNumXmin = nullptr;
  CEditNum* CEditNumXmax = nullptr;
  QPlainTextEdit* EFFonction = nullptr;
  QPushButton* PBGo = nullptr;
  QToolButton* BBDown = nullptr;
  QToolButton* BBUp = nullptr;
  QLabel* STFunctionInv = nullptr;

  // The texts that live out of sight: the template, the generated script, the argument line.
  QString EFSource1;
  QString EFSource;
  QString EFArg;

  // The table's rows (the model of LB).
  PointsTableModel& points() const { return *points_; }
  int tableRowCount() const;

  // Computation.
  void DoComputeGraph();
  void PBGo_Action();
  bool isRunning() const { return running_; }
  MWScriptHost& scriptHost() const { return *myScript; }

  // Handlers of the script run (called by the engine through myScript).
  QString myScript_Input(const QString& prompt);
  void myScript_Print(std::string_view line);
  void myScript_CompilerError(int line, int number, std::string_view message);
  void myScript_RuntimeError(int line, std::string_view error);
  QString GetErrorAtLine(int line) const;

  // Layout.
  void DoResize();
  void Event_Open();
  void Event_Resized();
  void Event_Resizing();
  void Event_Restore();
  void Event_Moved();
  void BBDown_Action();
  void BBUp_Action();

  // Interval presets.
  bool STXMin_ConstructContextualMenu(QMenu* base, int x, int y);
  bool STXMin_ContextualMenuAction(QAction* hitItem);
  bool STXMax_ConstructContextualMenu(QMenu* base, int x, int y);
  bool STXMax_ContextualMenuAction(QAction* hitItem);

  // Edits, inverse mode, drop and close.
  void CombiEditNumStd1_CValueChanged(double value);
  void CEditNumXmin_ValueChanged(double value);
  void CEditNumXmax_ValueChanged(double value);
  void EFFonction_TextChange();
  bool STFunctionInv_MouseDown(int x, int y);
  void AdjustFunctionInvText();
  bool Event_CancelClose(bool appQuitting);  // true keeps the window open
  void Event_DropObject(const QString& path);

  // The window's answer to a file drag, wherever on it the drag is: a document is taken, other
  // files are refused, and nothing while a script runs. The text fields hand their file drags
  // here (MWDropFilter), so that a dropped file is never pasted into them. answerFileDrag
  // gives the document it takes, empty when it refuses.
  QString answerFileDrag(QDropEvent& drag) const;
  void takeFileDrop(QDropEvent& drop);

  // The window's content height (below the menu bar), which the layout fills.
  int contentHeight() const;

  // Set by the application once the window exists: the menu bar shown above the content (the
  // content keeps its height), the pictures of the arrow buttons (null: no icon), what
  // Event_CancelClose answers (without it the window stays open) and the mantissa size of the
  // generated scripts (without it calc::kDefaultDecimals).
  void showMenuBar(QMenuBar* bar);
  void setArrowIcons(const QImage* down, const QImage* up);
  void setCancelCloseHandler(std::function<bool()> handler);
  void setMantissaSource(std::function<std::int32_t()> source);

signals:
  // An edit of the function, the interval or the number of points; changed is false when the
  // function text is empty (no document).
  void documentEdited(bool changed);
  // A run ended and the table and points hold its result.
  void pointsReady();
  // A document file was dropped on the window.
  void documentDropped(const QString& path);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void CreateControls();
  void showPresetMenu(QLabel* label, const QPoint& pos);
  void setContentHeight(int height);
  void setMinimumContentHeight(int height);
  int menuBarHeight() const;

  std::size_t expectedLines() const { return expectedLines_; }

  PointsTableModel* points_ = nullptr;
  std::size_t expectedLines_ = 0;  // point lines the running request should print
  std::unique_ptr<MWScriptHost> myScript;
  std::function<bool()> cancelClose_;
  std::function<std::int32_t()> mantissaSize_;
  bool running_ = false;
  bool layingOut_ = false;
  QSize laidOutSize_;  // the window size the last layout was made for
};

// The one main window, created hidden on first use.
TMW& MW();

// Files dropped on the main window: only the first file of a drag counts, and only a document
// (its name ends in ".oRd", letter case ignored) is opened.
namespace mwdrop {

// The name's last four characters (the whole name when shorter) equal ".oRd", ASCII
// case-insensitively.
bool IsDocumentName(const QString& displayName);

// The local path of the first dropped file; empty when the first item is not a local file.
QString FirstDroppedFile(const QList<QUrl>& urls);

// The first dropped file when it is a document; empty otherwise.
QString DroppedDocument(const QMimeData& data);

}  // namespace mwdrop
