// Compiled with one library's include paths (LAYER_<name>): what it may use is there, what
// lies above it in the order is not.
#if defined(LAYER_controls)
#if !__has_include("platform/Platform.h")
#error "platform/Platform.h is missing from this library's view"
#endif
#if !__has_include("ui/RovezBasic.h")
#error "ui/RovezBasic.h is missing from this library's view"
#endif
#if !__has_include("ui/Translated.h")
#error "ui/Translated.h is missing from this library's view"
#endif
#if __has_include("calc/Calc.h")
#error "calc/Calc.h lies above this library"
#endif
#if __has_include("ui/PrefsDlg.h")
#error "ui/PrefsDlg.h lies above this library"
#endif
#if __has_include("ui/SetLangage.h")
#error "ui/SetLangage.h lies above this library"
#endif
#elif defined(LAYER_calc)
#if !__has_include("calc/Calc.h")
#error "calc/Calc.h is missing from this library's view"
#endif
#if !__has_include("script/Engine.h")
#error "script/Engine.h is missing from this library's view"
#endif
#if !__has_include("controls/CEditNum.h")
#error "controls/CEditNum.h is missing from this library's view"
#endif
#if __has_include("mainwindow/MW.h")
#error "mainwindow/MW.h lies above this library"
#endif
#if __has_include("graph/WGraph.h")
#error "graph/WGraph.h lies above this library"
#endif
#if __has_include("app/App.h")
#error "app/App.h lies above this library"
#endif
#elif defined(LAYER_graph)
#if !__has_include("calc/Calc.h")
#error "calc/Calc.h is missing from this library's view"
#endif
#if !__has_include("graph/WGraph.h")
#error "graph/WGraph.h is missing from this library's view"
#endif
#if __has_include("mainwindow/MW.h")
#error "mainwindow/MW.h lies above this library"
#endif
#if __has_include("mainwindow/PointsTableView.h")
#error "mainwindow/PointsTableView.h lies above this library"
#endif
#if __has_include("app/App.h")
#error "app/App.h lies above this library"
#endif
#if __has_include("document/DocumentCodec.h")
#error "document/DocumentCodec.h lies above this library"
#endif
#elif defined(LAYER_mainwindow)
#if !__has_include("mainwindow/MW.h")
#error "mainwindow/MW.h is missing from this library's view"
#endif
#if !__has_include("graph/WGraph.h")
#error "graph/WGraph.h is missing from this library's view"
#endif
#if __has_include("app/App.h")
#error "app/App.h lies above this library"
#endif
#if __has_include("ui/MainMenuBar.h")
#error "ui/MainMenuBar.h lies above this library"
#endif
#if __has_include("document/DocumentCodec.h")
#error "document/DocumentCodec.h lies above this library"
#endif
#elif defined(LAYER_document)
#if !__has_include("document/DocumentCodec.h")
#error "document/DocumentCodec.h is missing from this library's view"
#endif
#if !__has_include("mainwindow/MW.h")
#error "mainwindow/MW.h is missing from this library's view"
#endif
#if __has_include("app/App.h")
#error "app/App.h lies above this library"
#endif
#if __has_include("recent/OpenRecentModule_200.h")
#error "recent/OpenRecentModule_200.h lies above this library"
#endif
#if __has_include("update/SparkleModule.h")
#error "update/SparkleModule.h lies above this library"
#endif
#elif defined(LAYER_ui)
#if !__has_include("document/DocumentCodec.h")
#error "document/DocumentCodec.h is missing from this library's view"
#endif
#if !__has_include("ui/SetLangage.h")
#error "ui/SetLangage.h is missing from this library's view"
#endif
#if __has_include("recent/OpenRecentModule_200.h")
#error "recent/OpenRecentModule_200.h lies above this library"
#endif
#if __has_include("update/SparkleModule.h")
#error "update/SparkleModule.h lies above this library"
#endif
#if __has_include("app/App.h")
#error "app/App.h lies above this library"
#endif
#elif defined(LAYER_recent)
#if !__has_include("recent/RecentList.h")
#error "recent/RecentList.h is missing from this library's view"
#endif
#if !__has_include("ui/MainMenuBar.h")
#error "ui/MainMenuBar.h is missing from this library's view"
#endif
#if __has_include("update/SparkleModule.h")
#error "update/SparkleModule.h is not this library's to see"
#endif
#if __has_include("app/App.h")
#error "app/App.h lies above this library"
#endif
#elif defined(LAYER_update)
#if !__has_include("update/SparkleModule.h")
#error "update/SparkleModule.h is missing from this library's view"
#endif
#if !__has_include("ui/MainMenuBar.h")
#error "ui/MainMenuBar.h is missing from this library's view"
#endif
#if __has_include("recent/OpenRecentModule_200.h")
#error "recent/OpenRecentModule_200.h is not this library's to see"
#endif
#if __has_include("app/App.h")
#error "app/App.h lies above this library"
#endif
#elif defined(LAYER_app)
#if !__has_include("recent/OpenRecentModule_200.h")
#error "recent/OpenRecentModule_200.h is missing from this library's view"
#endif
#if !__has_include("update/SparkleModule.h")
#error "update/SparkleModule.h is missing from this library's view"
#endif
#if !__has_include("ui/SetLangage.h")
#error "ui/SetLangage.h is missing from this library's view"
#endif
#else
#error "LAYER_<name> names the library whose view is probed"
#endif
