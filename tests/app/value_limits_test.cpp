// The files and the fields that take a number of points, a margin, a pen width or a number of
// decimals agree at both ends of its range: a value just inside is taken by every one of them,
// a value just outside by none.
#include "app/App.h"
#include "app/PreferencesCodec.h"
#include "calc/Calc.h"
#include "calc/PointsTableModel.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "document/DocumentCodec.h"
#include "graph/WAskColorThickness.h"
#include "graph/WCrop.h"
#include "mainwindow/MW.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct Edge {
  std::int32_t value;
  bool inside;
};

// Just outside, the limit, the other limit, just outside: the ranges as the user meets them.
constexpr Edge kPointsEdges[] = {{1, false}, {2, true}, {10'000'000, true}, {10'000'001, false}};
constexpr Edge kMarginEdges[] = {{-51, false}, {-50, true}, {1000, true}, {1001, false}};
constexpr Edge kPenEdges[] = {{0, false}, {1, true}, {100, true}, {101, false}};
constexpr Edge kDecimalsEdges[] = {{1, false}, {2, true}, {10, true}, {11, false}};

// Where a version-3 document holds each ranged field (little-endian 32-bit integers).
constexpr qsizetype kPointsAt = 8;
constexpr qsizetype kMarginAt = 29;
constexpr qsizetype kStrokeAt = 65;
constexpr qsizetype kAxisAt = 69;

// Whether a document holding `value` at `offset` (and valid everywhere else) is read.
bool documentWithIsRead(qsizetype offset, std::int32_t value) {
  QByteArray bytes = document::EncodeDocument(document::DocumentData());
  qToLittleEndian<qint32>(value, bytes.data() + offset);
  return document::DecodeDocument(bytes).status == document::DecodeStatus::Ok;
}

// The value a document written with `value` in one field gives back when read.
std::int32_t documentRoundTrip(std::int32_t document::DocumentData::*field, std::int32_t value) {
  document::DocumentData d;
  d.*field = value;
  const document::DecodeResult r = document::DecodeDocument(document::EncodeDocument(d));
  EXPECT_EQ(r.status, document::DecodeStatus::Ok);
  return r.data.*field;
}

std::int32_t nearestInside(const Edge (&edges)[4], std::int32_t value) {
  return std::clamp(value, edges[1].value, edges[2].value);
}

void typeInto(CombiEditNumStd* field, std::int32_t value) {
  field->EditNumC()->EF()->setText(QString::number(value));
}

class ValueLimits : public ::testing::Test {
protected:
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
    RovezBasic::Langage = 0;
    RovezBasic::SetLangage();
    app = std::make_unique<TApp>();
    Calc::AbsMin = -5;
    Calc::AbsMax = 5;
    Calc::OrdMin = 0;
    Calc::OrdMax = 25;
  }
  void TearDown() override {
    support::ResetProgramState();
    app.reset();
  }
  // Whether the field took the typed value without its range message.
  bool fieldTakes(CombiEditNumStd* field, std::int32_t value) {
    fake.messages->shown.clear();
    typeInto(field, value);
    const bool refused = !fake.messages->shown.empty();
    EXPECT_EQ(refused, field->GetValue() != double(value)) << value;
    return !refused;
  }

  fakes::Platform fake;
  std::unique_ptr<TApp> app;
};

TEST_F(ValueLimits, NumberOfPoints) {
  for (const Edge& e : kPointsEdges) {
    EXPECT_EQ(documentWithIsRead(kPointsAt, e.value), e.inside) << e.value;
    EXPECT_EQ(documentRoundTrip(&document::DocumentData::NbrPoints, e.value),
              nearestInside(kPointsEdges, e.value))
        << e.value;
    EXPECT_EQ(fieldTakes(MW().CombiEditNumStd1, e.value), e.inside) << e.value;
  }
}

TEST_F(ValueLimits, Margin) {
  for (const Edge& e : kMarginEdges) {
    EXPECT_EQ(documentWithIsRead(kMarginAt, e.value), e.inside) << e.value;
    EXPECT_EQ(documentRoundTrip(&document::DocumentData::AutoMarginValue, e.value),
              nearestInside(kMarginEdges, e.value))
        << e.value;

    TWCrop& crop = WCrop();
    crop.AAutoMargin = true;
    crop.AAutoMarginValue = 5;
    crop.show();
    EXPECT_EQ(fieldTakes(crop.CombiEditNumStd1, e.value), e.inside) << e.value;
    crop.PBOk->click();
    EXPECT_EQ(crop.AAutoMarginValue, e.inside ? e.value : 5) << e.value;
  }
}

TEST_F(ValueLimits, PenWidths) {
  struct Pen {
    const char* what;
    qsizetype documentAt;
    std::int32_t document::DocumentData::*documentField;
    std::int32_t PreferencesData::*preferencesField;
    CombiEditNumStd* TWAskColorThickness::*dialogField;
    std::int32_t TWAskColorThickness::*dialogValue;
  };
  const Pen pens[] = {
      {"curve", kStrokeAt, &document::DocumentData::StrokeThickness, &PreferencesData::StrokeThickness,
       &TWAskColorThickness::CombiEditNumStdStroke, &TWAskColorThickness::StrokeThickness},
      {"axes", kAxisAt, &document::DocumentData::AxisThickness, &PreferencesData::AxisThickness,
       &TWAskColorThickness::CombiEditNumStdAxis, &TWAskColorThickness::AxisThickness},
  };
  for (const Pen& pen : pens) {
    for (const Edge& e : kPenEdges) {
      const std::string what = std::string(pen.what) + " " + std::to_string(e.value);
      EXPECT_EQ(documentWithIsRead(pen.documentAt, e.value), e.inside) << what;
      EXPECT_EQ(documentRoundTrip(pen.documentField, e.value), nearestInside(kPenEdges, e.value))
          << what;

      PreferencesData written;
      written.*pen.preferencesField = e.value;
      const PreferencesData read = DecodePreferences(EncodePreferences(written), PreferencesData());
      EXPECT_EQ(read.*pen.preferencesField, nearestInside(kPenEdges, e.value)) << what;

      TWAskColorThickness& dialog = WAskColorThickness();
      dialog.StrokeThickness = 2;
      dialog.AxisThickness = 2;
      dialog.show();
      EXPECT_EQ(fieldTakes(dialog.*pen.dialogField, e.value), e.inside) << what;
      dialog.PBOk->click();
      EXPECT_EQ(dialog.*pen.dialogValue, e.inside ? e.value : 2) << what;
    }
  }
}

TEST_F(ValueLimits, NumberOfDecimals) {
  for (const Edge& e : kDecimalsEdges) {
    TPrefsDlg& prefs = PrefsDlg();
    prefs.MantissaSize = 5;
    prefs.Init();
    EXPECT_EQ(fieldTakes(prefs.CombiFormat, e.value), e.inside) << e.value;
    prefs.PBOk_Action();
    EXPECT_EQ(prefs.MantissaSize, e.inside ? e.value : 5) << e.value;

    // A preferences file may hold any number: the dialog and the run bring it to the same one.
    prefs.MantissaSize = e.value;
    prefs.Init();
    const std::int32_t shown = nearestInside(kDecimalsEdges, e.value);
    EXPECT_EQ(prefs.CombiFormat->GetValue(), double(shown)) << e.value;
    app->MantissaSize = e.value;
    MW().DoComputeGraph();
    const QString first = MW().points().cellText(0, 0);  // "-5.000…e+0"
    EXPECT_EQ(first.indexOf(QLatin1Char('e')) - first.indexOf(QLatin1Char('.')) - 1, shown)
        << e.value << " " << first.toStdString();
  }
}

}  // namespace
