// The computation: from the function text to the filled table, and the handlers of the run.
#include "mainwindow/MW.h"

#include "calc/Calc.h"
#include "calc/DecimalsLimits.h"
#include "calc/PointsLimits.h"
#include "calc/PointsLine.h"
#include "calc/PointsRecorder.h"
#include "calc/PointsTableModel.h"
#include "calc/ScriptGeneration.h"
#include "calc/ScriptLines.h"
#include "calc/ScriptTitles.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/WGraph.h"
#include "mainwindow/MWScriptHost.h"
#include "mainwindow/PointsTableView.h"
#include "platform/BoundedText.h"
#include "platform/Platform.h"
#include "platform/TextSize.h"
#include "text/Convert.h"
#include "text/Rounding.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// More points than the number field allows are never expected; the arrays grow past it if a
// user's function prints more.
constexpr std::size_t kMostExpectedLines = std::size_t(calc::kMaxPoints) + 1;

// Text size 0 is the toolkit's default size; the rows take their height from the font.
void setTableTextSize(PointsTableView& table, int size) {
  const QFont font = platform::WithTextSize(QApplication::font(&table), size);
  table.setFont(font);
}

}  // namespace

void TMW::PBGo_Action() { DoComputeGraph(); }

void TMW::DoComputeGraph() {
  // A second computation cannot start inside a running one (a nested event loop of the run).
  if (running_) {
    platform::sound().beep();
    return;
  }
  const QString functionText = EFFonction->toPlainText();
  if (functionText.isEmpty()) {
    platform::sound().beep();
    return;
  }
  // The preferences file may hold any number; the run keeps to the dialog's range.
  const int mantissaSize = std::clamp(mantissaSize_ ? mantissaSize_() : calc::kDefaultDecimals,
                                      calc::kMinDecimals, calc::kMaxDecimals);
  setTableTextSize(*LB, mantissaSize >= 8 ? 10 : 0);

  Calc::NbrPt = text::toInt32(CombiEditNumStd1->GetValue());
  // An emptied interval field still holds its value (a save would write it): show it again,
  // so the plot uses the same value.
  for (CEditNum* field : {CEditNumXmin, CEditNumXmax}) {
    if (field->EF()->text().isEmpty()) field->SetValue(field->GetValue());
  }
  const QString xminText = CEditNumXmin->EF()->text();
  const QString xmaxText = CEditNumXmax->EF()->text();
  dx = (text::CDbl(xmaxText.toStdString()) - text::CDbl(xminText.toStdString())) /
       static_cast<double>(Calc::NbrPt);
  // Also an empty or reversed interval, and an end typed beyond the Double range ("1e999"):
  // such a run would only list infinities.
  if (!(dx >= 1e-9) || !std::isfinite(dx)) {
    platform::messages().plain(Calc::StrXminXmaxError);
    return;
  }

  EFArg = xminText + QStringLiteral(";") + xmaxText + QStringLiteral(";") +
          QString::fromStdString(text::Str(CombiEditNumStd1->GetValue()));
  EFSource = calc::GenerateScript(functionText, mantissaSize);

  const calc::Titles titles = calc::MakeTitles(functionText, FonctionInverse);
  GrafTitre = titles.GrafTitre;
  TitreShort = titles.TitreShort;
  TitreFull = titles.TitreFull;
  points_->setHeading(calc::TableHeading(TitreShort));

  const std::size_t expected =
      Calc::NbrPt < 0 ? 0 : std::min<std::size_t>(std::size_t(Calc::NbrPt) + 1, kMostExpectedLines);
  expectedLines_ = expected;
  running_ = true;
  try {
    myScript->runScript(EFSource, expected);
  } catch (...) {
    running_ = false;
    throw;
  }
  running_ = false;

  emit pointsReady();
}

QString TMW::myScript_Input(const QString&) { return EFArg; }

void TMW::myScript_Print(std::string_view line) {
  switch (calc::ClassifyPrinted(line)) {
    case calc::PrintedKind::Start:
      calc::StartPoints(*points_, expectedLines());
      break;
    case calc::PrintedKind::End:
      points_->flush();
      // A run the user stopped draws nothing, even when the script got to its end.
      if (myScript->cancelled()) break;
      // The title keeps the whole first line; the title bar gets what it can draw.
      WGraph().setWindowTitle(
          platform::boundedText(Calc::StrGraph + TitreFull, platform::kTitleLimits));
      WGraph().show();
      WGraph().DrawCurve();
      break;
    case calc::PrintedKind::Point:
      calc::RecordPointLine(*points_, line);
      break;
  }
}

void TMW::myScript_CompilerError(int line, int, std::string_view message) {
  platform::messages().plain(calc::CompileErrorText(message, GetErrorAtLine(line)));
}

void TMW::myScript_RuntimeError(int line, std::string_view) {
  platform::messages().plain(calc::RuntimeErrorText(GetErrorAtLine(line)));
}

QString TMW::GetErrorAtLine(int line) const { return calc::GetErrorAtLine(EFSource, line); }
