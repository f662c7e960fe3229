#pragma once
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QPageLayout;
class QWidget;
class QImage;

using Color = std::uint32_t;  // 0xRRGGBB

// The application object: program-wide settings and the operations of the application core
// and of the document commands.
class TApp : public QObject {
  Q_OBJECT
public:
  TApp();
  ~TApp() override;

  // Notifications.
  void Event_Open();
  bool Event_CancelClose();
  void Event_OpenDocument(const QString& path);

  // Operations used across the program.
  void ReadPreferences();
  bool WritePreferences();
  void PrinterSetUp();
  void DefaultPrinter();
  void ReadThisFile(const QString& path);
  bool DoClose();  // true when the user cancelled
  void DoPrefs();
  void GetNetworkInterface();
  bool AfficheFileError(const QString& path, int errorCode);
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

  // Settings (plain fields, public to the program).
  QString PreferencesFileName;
  std::int32_t PrefVersion = 1;
  double Longueur = 0.0;
  std::int32_t Unit = 0;
  QString IPAdress;
  bool PrinterExist = false;
  std::unique_ptr<QPageLayout> PtrSp;  // the page format kept while the program runs
  std::int32_t PrintableHeightInPixels = 0;
  std::int32_t Orientation = 0;  // 1 portrait, 2 landscape
  QString PrefFile;
  bool SomeThingHasChanged = false;
  QString PrefsFolder;
  std::int32_t AxisThickness = 0;
  std::int32_t StrokeThickness = 0;
  Color StrokeColor = 0;
  Color AxisColor = 0;
  Color BgkColor = 0;
  QString AppFullName;
  std::int32_t MantissaSize = 0;
  std::int32_t WindowBarHeight = 0;
};

// The one application object; created by the start-up.
TApp& App();
