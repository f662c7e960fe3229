/*
 * Moves a document's values between the live program and a DocumentData. GatherDocument reads the
 * main window's fields, Calc's framing and App's style. ApplyDocument writes back only the parts
 * the decode marked as read.
 */
#include "app/DocumentState.h"

#include "app/App.h"
#include "app/WindowWiring.h"
#include "calc/Calc.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/GraphTypes.h"
#include "mainwindow/MW.h"
#include "text/Rounding.h"

#include <QPlainTextEdit>

namespace document {

DocumentData GatherDocument() {
  DocumentData d;
  TApp& app = App();
  TMW& mw = MW();
  // The number of points is read as a value and converted to Int32.
  d.NbrPoints = text::toInt32(mw.CombiEditNumStd1->GetValue());
  d.XminField = mw.CEditNumXmin->GetValue();
  d.XmaxField = mw.CEditNumXmax->GetValue();
  d.AutoMargin = Calc::AutoMargin;
  d.AutoMarginValue = Calc::AutoMarginValue;
  d.Xmin = Calc::Xmin;
  d.Xmax = Calc::Xmax;
  d.Ymin = Calc::Ymin;
  d.Ymax = Calc::Ymax;
  graph::SetStyleOf(d, graph::StyleOf(app));
  d.Function = mw.EFFonction->toPlainText();
  return d;
}

void ApplyDocument(const DecodeResult& read) {
  const DocumentData& d = read.data;
  TApp& app = App();
  TMW& mw = MW();
  // Without an interval the three fields keep what they show.
  if (read.hasInterval) {
    // SetValue shows the value without the range check and without a change notification.
    mw.CombiEditNumStd1->SetValue(d.NbrPoints);
    mw.CEditNumXmin->SetValue(d.XminField);
    mw.CEditNumXmax->SetValue(d.XmaxField);
  }
  // hasStyle carries the framing as well as the colours and thicknesses. PushGraphStyle follows
  // SetStyleOf so the graph window gets the new style too.
  if (read.hasStyle) {
    Calc::AutoMargin = d.AutoMargin;
    Calc::AutoMarginValue = d.AutoMarginValue;
    Calc::Xmin = d.Xmin;
    Calc::Xmax = d.Xmax;
    Calc::Ymin = d.Ymin;
    Calc::Ymax = d.Ymax;
    graph::SetStyleOf(app, graph::StyleOf(d));
    PushGraphStyle(app);
  }
  // The function text is set whichever flags were read.
  mw.EFFonction->setPlainText(d.Function);
}

}  // namespace document
