#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QPageLayout;
class QTextStream;
class QWidget;
class QImage;

using Color = std::uint32_t;  // 0xRRGGBB

// The application object: program-wide settings and the operations of the application core
// and of the document commands, defined in src/app by topic: App.cpp (the object and small
// services), AppOpen.cpp (start-up), AppEvents.cpp (documents handed over, quitting),
// MenuCommands.cpp (menu commands and menu state), AppPreferences.cpp, AppDocument.cpp
// (document commands, the document file) and AppExportPrint.cpp (exports, printing, page
// format). The windows tell it what happened through signals (WindowWiring.cpp).
class TApp : public QObject {
  Q_OBJECT
public:
  TApp();
  ~TApp() override;

  // Notifications.
  void Event_Open();
  bool Event_CancelClose();
  void Event_OpenDocument(const QString& path);

  // Menu commands, bound by item name at start-up (MenuCommands.cpp). Each returns whether the
  // command counts as handled.
  bool _AidePreferences_Action();
  bool _AideApropos_Action();
  bool _FilePrtOptions_Action();
  bool _AideHelp_Action();
  bool _MenuShowHideTools_Action();
  bool _SubMenu0_Action();
  bool _SubMenu1_Action();
  bool _SubMenu2_Action();
  bool _SubMenu3_Action();
  bool _SubMenu4_Action();
  bool _SubMenu5_Action();
  bool _SubMenu6_Action();
  bool _SubMenu7_Action();
  bool _SubMenu8_Action();
  bool _SubMenu9_Action();
  bool _MenuSuppress_Action();
  bool _MenuCheckUpdate_Action();
  bool _MenuOpen_Action();
  bool _MenuSave_Action();
  bool _MenuSaveAs_Action();
  bool _MenuSaveCSV_Action();
  bool _MenuSavePict_Action();
  bool _MenuPrintPicture_Action();
  bool _MenuPrintTable_Action();
  bool _SubMenu10_Action();
  bool _SubMenu11_Action();
  bool _SubMenu12_Action();
  bool _SubMenu13_Action();
  bool _SubMenu14_Action();

  // Operations used across the program.
  void ReadPreferences();
  bool WritePreferences();
  void PrinterSetUp();
  void DefaultPrinter();
  QString GetDateTimeStr(const QString& kind);
  // Gives the window a backdrop of its own size made from the picture, scaled to cover it.
  // A null picture or window changes nothing and throws.
  void SetBgkPicture(const QImage* picture, QWidget* window);
  void ReadThisFile(const QString& path);
  bool DoClose();  // true when the user cancelled
  void DoPrefs();
  void GetNetworkInterface();
  bool AfficheFileError(const QString& path, int errorCode);
  void WriteColor(QTextStream& stream, Color colour);
  Color ReadColor(QTextStream& stream);
  void DoSave();
  void SaveAsBin();
  void SaveBin(const QString& path);
  void UpdateAppMenus();
  void OpenBin();
  bool SaveIfChanged();
  void ReadBin(const QString& path);
  void SaveAsCSV();
  void SaveTable(const QString& path);
  void SaveAsPicture();
  void SavePicture(const QString& path);
  void DoPrintImage();
  void DoPrintTable();
  void DoHelp();
  void Constructor() {}

  // Settings (plain fields, public to the program).
  QString PreferencesFileName;
  std::int32_t PrefVersion = 1;
  double Longueur = 0.0;
  std::int32_t Unit = 0;
  QString IPAdress;
  bool PrinterExist = false;
  std::unique_ptr<QPageLayout> PtrSp;  // the page format kept while the program runs
  std::int32_t PrintableHeightInPixels = 0;
  // The page format's sizes, kept for the run (dots at its resolution).
  std::int32_t PrintableWidthInPixels = 0;
  std::int32_t PageTop = 0;
  std::int32_t PageLeft = 0;
  std::int32_t PageHeight = 0;
  std::int32_t PageWidth = 0;
  std::int32_t HorizontalResolution = 0;
  std::int32_t VerticalResolution = 0;
  double HPixelsPerMM = 0.0;
  double VPixelsPerMM = 0.0;
  std::int32_t Orientation = 0;  // 1 portrait, 2 landscape
  QString PrefFile;
  bool SomeThingHasChanged = false;
  QString PrefsFolder;
  std::int32_t AxisThickness = 0;
  std::int32_t StrokeThickness = 0;
  Color StrokeColor = 0;
  Color AxisColor = 0;
  Color BgkColor = 0;
  QByteArray AbinaryStream;  // scratch buffer of the document's string reading and writing
  QString AppFullName;
  std::int32_t MantissaSize = 0;
  std::int32_t WindowBarHeight = 0;

private:
  // The preferences file was there but could not be read: it is left as it is on disk for
  // the rest of the run, so the user's settings are not replaced by the defaults.
  bool prefFileUnread_ = false;
};

// "Ordinata  Version 2.1.0 (Build 5)" for the version numbers 2, 1, 0 and 5.
QString FullNameAndVersion(int major, int minor, int patch, int build);

// The one application object; throws when the start-up has not created it yet.
TApp& App();
// Whether the application object exists (for code that may run before the start-up).
bool AppExists();

namespace app {
// Drops the menu bar that no window owns, the menu bindings, the quit-request handler, the
// loaded pictures and the file types (tests). The application object belongs to whoever made it.
void ResetState();
}  // namespace app
