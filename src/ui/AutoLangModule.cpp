#include "ui/AutoLangModule.h"

#include "platform/Platform.h"
#include "platform/StartValues.h"
#include "text/Convert.h"
#include "text/Rounding.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace AutoLangModule {

namespace {
// Every variable of the module, with the values the header gives it.
platform::StartValues gStart(std::tie(Automatic, AutoLangage));
}  // namespace

QString kAutoLangage() { return platform::systemLanguage().autoLanguageValue(); }

std::int32_t LangageFromText(const QString& value) {
  return text::toInt32(text::Val(value.toStdString()));
}

std::int32_t GetAutomaticLangage() {
  AutoLangage = LangageFromText(kAutoLangage());
  Automatic = true;
  return AutoLangage;
}

void SetPrefsLangage() {
  QComboBox* pop = PrefsDlg().PPLangage;
  // Rows and selection set here are no pick of the user: no change handler runs.
  const QSignalBlocker quiet(pop);
  pop->clear();
  pop->addItem(RovezBasic::AutomaticLangage);
  pop->addItem(RovezBasic::EnglishLangage);
  pop->addItem(RovezBasic::FrenchLangage);
  pop->addItem(RovezBasic::GermanLangage);
  // An index outside 0..2 selects no row.
  const int row = Automatic ? 0 : RovezBasic::Langage + 1;
  pop->setCurrentIndex(row >= 0 && row < pop->count() ? row : -1);
}

void ResetState() { gStart.restore(); }

}  // namespace AutoLangModule
