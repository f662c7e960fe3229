#include "app/App.h"
#include "document/PageFormat.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"

#include <QCheckBox>
#include <QPageLayout>

// The preferences command: hands the settings to the dialog and takes them back after OK.
// A language picked in the dialog applies at once; Cancel brings the former one back.
void TApp::DoPrefs() {
  TPrefsDlg& dlg = PrefsDlg();
  dlg.Ok = false;
  dlg.Longueur = Longueur;
  dlg.Unit = Unit;
  dlg.Orientation = Orientation;
  dlg.MantissaSize = MantissaSize;
  const std::int32_t formerLangage = RovezBasic::Langage;
  dlg.CBUpdAtStart->setChecked(SparkleModule::CheckAtStart);

  dlg.exec();

  if (dlg.Ok) {
    MantissaSize = dlg.MantissaSize;
    Longueur = dlg.Longueur;
    Unit = dlg.Unit;
    SparkleModule::CheckAtStart = dlg.CBUpdAtStart->isChecked();
    Orientation = dlg.Orientation;
    PrintableHeightInPixels = ApplyOrientation(PrinterExist, Orientation, PtrSp.get());
    WritePreferences();
  } else {
    RovezBasic::Langage = formerLangage;
    RovezBasic::SetLangage();
  }
}
