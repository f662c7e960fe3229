// The help documents the build generates: the Help command opens the one of the current
// language, and each is a readable PDF in that language naming the program's own controls.
#include "app_fixture.h"
#include "mainwindow/MW.h"
#include "support/PdfText.h"
#include "ui/MainMenuBar.h"
#include "ui/SetLangage.h"

#include <QAction>
#include <QPushButton>

namespace {

class HelpDocuments : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->Event_Open();
  }
};

// Captions as the reader gives the text back: no white space, no mnemonic marker.
QString bare(QString caption) {
  caption.remove(QLatin1Char('&'));
  QString out;
  for (const QChar c : caption)
    if (!c.isSpace()) out += c;
  return out;
}

}  // namespace

TEST_F(HelpDocuments, HelpOpensTheDocumentOfEachLanguage) {
  struct Case {
    int language;
    const char* file;
    const char* title;
  } cases[] = {
      {0, "MacHelpOrdinataEnglish.pdf", "Ordinata Help"},
      {1, "MacHelpOrdinataFrench.pdf", "Aide d'Ordinata"},
      {2, "MacHelpOrdinataGerman.pdf", "Ordinata-Hilfe"},
  };
  const QString folder =
      QDir(fakes.paths->resources).filePath(QStringLiteral("Documentation Mac"));
  for (const Case& c : cases) {
    RovezBasic::Langage = c.language;
    RovezBasic::SetLangage();
    fakes.opener->openedFiles.clear();
    fakes.opener->openedUrls.clear();
    fakes.messages->shown.clear();

    app->DoHelp();

    const QString path = QDir(folder).filePath(QString::fromUtf8(c.file));
    EXPECT_EQ(fakes.opener->openedFiles, QStringList{path}) << c.file;
    EXPECT_TRUE(fakes.opener->openedUrls.isEmpty()) << c.file;
    EXPECT_TRUE(fakes.messages->shown.empty()) << c.file;

    const auto pages = pdftext::ReadPages(path);
    ASSERT_GE(pages.size(), 2u) << c.file << " is not a readable document of several pages";
    QString text;
    for (const auto& page : pages) text += page.text;
    EXPECT_TRUE(text.startsWith(bare(QString::fromUtf8(c.title)))) << c.file;
    // The help names the controls and commands as this language shows them.
    const QStringList captions = {
        Calc::STFormText,         Calc::StrNbrOfPoints,      MW().PBGo->text(),
        Calc::StrCrop,            Calc::StrStrokeParameters, Calc::StrMarginAuto,
        Calc::StrFontSize,        Calc::StrMantisseSize,     FilePrtOptions()->text(),
        MenuPrintPicture()->text(), MenuPrintTable()->text(), MenuSaveCSV()->text(),
        MenuSavePict()->text(),   MenuOpenRecent()->text(),  AidePreferences()->text(),
        RovezBasic::STLangageText, RovezBasic::AutomaticLangage,
        MainMenuBar().item(QStringLiteral("FileQuit"))->text(),
    };
    for (const QString& caption : captions)
      EXPECT_TRUE(text.contains(bare(caption))) << c.file << " lacks " << caption.toStdString();
  }
}
