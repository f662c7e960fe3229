/*
 * Gives the lower modules callbacks into the one TApp at start and clears them at the end.
 * WireModules captures app by reference, so UnwireModules must run before app is destroyed.
 */
#include "app/ModuleWiring.h"

#include "app/App.h"
#include "recent/OpenRecentModule_200.h"
#include "ui/AboutDlg.h"
#include "ui/PrefsDlg.h"
#include "ui/SetLangage.h"
#include "update/SparkleModule.h"

void WireModules(TApp& app) {
  RovezBasic::SetModuleFollowers(SparkleModule::SetLangageSparkle,
                                 OpenRecentModule_200::SetLangageRecent);
  SetLocalAddressSource([&app] { return app.IPAdress; });
  OpenRecentModule_200::SetHost({[&app](const QString& path) { app.ReadThisFile(path); },
                                 [&app] { app.WritePreferences(); }});
  // The dialog sets its own control; the update module only has the text.
  SparkleModule::SetHost({[&app] { app.GetNetworkInterface(); },
                          [](const QString& caption) { PrefsDlg().setUpdateAtStartCaption(caption); }});
}

void UnwireModules() {
  // Empty functions replace every callback that WireModules set.
  RovezBasic::SetModuleFollowers({}, {});
  SetLocalAddressSource({});
  OpenRecentModule_200::SetHost({});
  SparkleModule::SetHost({});
}
