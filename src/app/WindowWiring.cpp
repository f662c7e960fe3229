#include "app/WindowWiring.h"

#include "app/App.h"
#include "graph/GraphTypes.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "platform/SharedInstance.h"
#include "ui/MainMenuBar.h"
#include "ui/Pictures.h"

// Every signal below is emitted from inside a guarded handler of its window; the connections
// are direct, so an error of the application's side goes back to that handler as before.
namespace {

void wireMainWindow(TApp& app, TMW& mw) {
  mw.showMenuBar(&MainMenuBar());
  mw.setArrowIcons(ArrowDownOrange32x32(), ArrowUpOrange32x32());
  mw.setCancelCloseHandler([&app] { return app.DoClose(); });
  mw.setMantissaSource([&app] { return app.MantissaSize; });
  QObject::connect(&mw, &TMW::documentEdited, &app, [&app](bool changed) {
    app.SomeThingHasChanged = changed;
    app.UpdateAppMenus();
  });
  QObject::connect(&mw, &TMW::pointsReady, &app, [&app] { app.UpdateAppMenus(); });
  QObject::connect(&mw, &TMW::documentDropped, &app,
                   [&app](const QString& path) { app.ReadThisFile(path); });
}

void wireGraphWindow(TApp& app, TWGraph& graph) {
  graph.setStyle(graph::StyleOf(app));
  const TMW* mw = platform::existingInstance<TMW>();
  graph.setInverse(mw && mw->FonctionInverse);
  // The restyle is the user's new default: kept in App and in the preferences file.
  QObject::connect(&graph, &TWGraph::styleChanged, &app, [&app, &graph] {
    graph::SetStyleOf(app, graph.style());
    app.WritePreferences();  // a failure has shown its own message; the style stays applied
    app.UpdateAppMenus();
  });
  QObject::connect(&graph, &TWGraph::framingChanged, &app, [&app] { app.UpdateAppMenus(); });
}

}  // namespace

void WireWindows(TApp& app) {
  platform::whenCreated<TMW>([&app](TMW& mw) { wireMainWindow(app, mw); });
  platform::whenCreated<TWGraph>([&app](TWGraph& graph) { wireGraphWindow(app, graph); });
  if (TMW* mw = platform::existingInstance<TMW>()) wireMainWindow(app, *mw);
  if (TWGraph* graph = platform::existingInstance<TWGraph>()) wireGraphWindow(app, *graph);
}

void UnwireWindows() {
  platform::whenCreated<TMW>({});
  platform::whenCreated<TWGraph>({});
}

void PushGraphStyle(const TApp& app) {
  if (TWGraph* graph = platform::existingInstance<TWGraph>()) graph->setStyle(graph::StyleOf(app));
}
