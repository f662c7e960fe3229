#include "app_fixture.h"

#include "ui/AboutDlg.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/SetLangage.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <vector>

namespace {

// ui, recent and update reach the application only through what it handed them: each case
// does what reaches it, then tells whether it was reached.
struct Reach {
  const char* name;
  std::function<void()> act;
  std::function<bool()> reached;
};

class ModuleWiring : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MainMenuBar();
    app->IPAdress = QStringLiteral("192.0.2.7");
    fakes.network->isConnected = true;
    fakes.network->addresses = {QStringLiteral("192.0.2.9")};
    RovezBasic::Langage = 1;
  }

  std::vector<Reach> cases() {
    return {
        {"language routines of recent and update",
         [] { RovezBasic::SetLangage(); },
         [] {
           return MenuOpenRecent()->text() == QStringLiteral("Ouvrir récents...") &&
                  MenuCheckUpdate()->text() == QStringLiteral("Vérifier les mises à jour");
         }},
        {"update caption in the preferences dialog",
         [] { SparkleModule::SetLangageSparkle(); },
         [] {
           return PrefsDlg().CBUpdAtStart->text() ==
                  QStringLiteral("Vérifier les mises à jour au démarrage");
         }},
        {"local address in the About box",
         [] { AboutDlg().Init(); },
         [] { return AboutDlg().STLocalIP->text().endsWith(QStringLiteral(":192.0.2.7")); }},
        {"network state asked by the update check",
         [] {
           SparkleModule::gSparkleOn = false;
           SparkleModule::VerifieMiseAJour();
           AboutDlg().Init();
         },
         [] { return AboutDlg().STLocalIP->text().endsWith(QStringLiteral(":192.0.2.9")); }},
        {"document opened from the recent menu",
         [this] {
           // The document's folder exists, so the entry is opened: the application first
           // asks about the unsaved changes, and the answer cancels.
           OpenRecentModule_200::AddRecent(QDir(prefsBase.path()).filePath(QStringLiteral("kept.oRd")));
           if (app) app->SomeThingHasChanged = true;
           fakes.messages->saveAnswers = {platform::SaveAnswer::Cancel};
           OpenRecentModule_200::DoMenuRecents(0);
         },
         [this] {
           for (const fakes::ShownBox& box : fakes.messages->shown)
             if (box.kind == fakes::ShownBox::SaveQuestion) return true;
           return false;
         }},
    };
  }

  // Runs one case from a fresh start in French, and says whether it reached the application.
  bool reachedAfterActing(const Reach& c) {
    support::ResetProgramState();
    MainMenuBar();
    RovezBasic::Langage = 1;
    fakes.messages->shown.clear();
    c.act();
    return c.reached();
  }
};

}  // namespace

TEST_F(ModuleWiring, TheLowerModulesReachTheApplicationThroughItsHooks) {
  for (const Reach& c : cases()) {
    EXPECT_TRUE(reachedAfterActing(c)) << c.name;
  }
}

TEST_F(ModuleWiring, AGoneApplicationIsReachedNoMore) {
  app.reset();
  for (const Reach& c : cases()) {
    EXPECT_FALSE(reachedAfterActing(c)) << c.name;
  }
  // What the modules do on their own still follows the language.
  RovezBasic::SetLangage();
  EXPECT_EQ(Calc::StrPlotButton, QStringLiteral("Tracer la fonction"));
  EXPECT_EQ(FichierMenu()->text(), QStringLiteral("&Fichier"));
}
