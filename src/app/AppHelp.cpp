#include "app/App.h"
#include "platform/Platform.h"
#include "ui/RovezBasic.h"

#include <QDir>
#include <QFileInfo>

// Opens the help document of the current language; when it is missing or does not open,
// says so and opens the same document on the maker's web site.
void TApp::DoHelp() {
  const QString resources = platform::paths().resourcesFolder();
  bool opened = false;
  if (!resources.isEmpty() && !RovezBasic::HelpFileName.isEmpty()) {
    const QString path = QDir(QDir(resources).filePath(QStringLiteral("Documentation Mac")))
                             .filePath(RovezBasic::HelpFileName);
    if (QFileInfo(path).isFile()) opened = platform::opener().openFile(path);
  }
  if (opened) return;
  platform::messages().plain(RovezBasic::UnableToOpenFile + RovezBasic::HelpFileName +
                             QStringLiteral(".") + QStringLiteral("\n") +
                             RovezBasic::LookFileOnTheWeb);
  platform::opener().openUrl(RovezBasic::URLHelpFileName);
}
