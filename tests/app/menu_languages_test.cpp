/*
 * Checks how RovezBasic::SetLangage relabels the menu bar. snapshot maps each named action to its
 * caption and portable shortcut text, and the tests compare snapshots: an out-of-range language
 * index leaves the captions as designed, shortcuts and separators stay unchanged in every
 * language, Quit always reads "Quitter", and the three languages give three different sets of
 * captions.
 */
#include "app_fixture.h"

#include "ui/MainMenuBar.h"
#include "ui/SetLangage.h"

#include <QAction>
#include <QMenu>

namespace {

class MenuLanguages : public AppFixture {
protected:
  // Every named item of the bar with its caption and shortcut.
  static std::map<QString, std::pair<QString, QString>> snapshot() {
    std::map<QString, std::pair<QString, QString>> out;
    for (QAction* a : MainMenuBar().findChildren<QAction*>()) {
      // Actions without an object name are skipped, since the map is keyed by name.
      if (a->objectName().isEmpty()) continue;
      // Separators are recorded as "-", so their empty text is not mistaken for a missing caption.
      const QString caption = a->isSeparator() ? QStringLiteral("-") : a->text();
      out[a->objectName()] = {caption, a->shortcut().toString(QKeySequence::PortableText)};
    }
    return out;
  }
};

}  // namespace

TEST_F(MenuLanguages, AnInvalidLanguageIndexChangesNoCaption) {
  const auto design = snapshot();
  // Indexes below 0 or above 2 must leave every caption and shortcut exactly as the bar was built.
  for (int bad : {-1, 3, 99}) {
    RovezBasic::Langage = bad;
    RovezBasic::SetLangage();
    EXPECT_EQ(snapshot(), design) << bad;
  }
  EXPECT_EQ(FichierMenu()->text(), QStringLiteral("&Fichier"));
  EXPECT_EQ(EditMenu()->text(), QString::fromUtf8("Édition"));
  EXPECT_EQ(AideMenu()->text(), QStringLiteral("Aide"));
  EXPECT_EQ(MenuSuppress()->text(), QStringLiteral("Delete recents"));
  EXPECT_EQ(MenuCheckUpdate()->text(), QStringLiteral("Check Update"));
}

TEST_F(MenuLanguages, ShortcutsAndTheQuitCaptionNeverChange) {
  const auto design = snapshot();
  // Ending on 0 again also checks that shortcuts survive switching back from German.
  for (int langage : {0, 1, 2, 0}) {
    SCOPED_TRACE(langage);
    RovezBasic::Langage = langage;
    RovezBasic::SetLangage();
    const auto now = snapshot();
    ASSERT_EQ(now.size(), design.size());
    for (const auto& [name, value] : design)
      EXPECT_EQ(now.at(name).second, value.second) << name.toStdString();
    EXPECT_EQ(now.at(QStringLiteral("FileQuit")).first, QStringLiteral("Quitter"));
    for (const char* separator : {"UntitledSeparator", "UntitledSeparator1", "UntitledMenu1",
                                  "UntitledMenu0", "UntitledSeparator0"}) {
      EXPECT_TRUE(MenuItemNamed(QString::fromLatin1(separator))->isSeparator()) << separator;
      EXPECT_TRUE(MenuItemNamed(QString::fromLatin1(separator))->text().isEmpty()) << separator;
    }
    // The languages do set captions.
    EXPECT_NE(now.at(QStringLiteral("FichierMenu")).first, QString());
  }
  EXPECT_EQ(MenuItemNamed(QStringLiteral("FileQuit"))->shortcut().toString(QKeySequence::PortableText),
            QStringLiteral("Ctrl+Q"));
}

TEST_F(MenuLanguages, EachLanguageGivesItsOwnCaptions) {
  QStringList seen;
  for (int langage : {0, 1, 2}) {
    RovezBasic::Langage = langage;
    RovezBasic::SetLangage();
    seen << MenuOpen()->text() + "|" + EditMenu()->text() + "|" + AideMenu()->text();
  }
  // removeDuplicates returns how many it dropped, so 0 means the three combined captions differ.
  EXPECT_EQ(seen.removeDuplicates(), 0) << seen.join(" / ").toStdString();
}
