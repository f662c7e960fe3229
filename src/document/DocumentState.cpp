/*
 * Moves a document's values between the running program and DocumentData. GatherDocument reads
 * Calc's framing, the app's graph style and the main window's function text. ApplyDocument writes
 * them back, copying the style on to the graph window too.
 */
#include "document/DocumentState.h"

#include "app/App.h"
#include "calc/Calc.h"
#include "calc/MW.h"
#include "graph/WGraph.h"

#include <QPlainTextEdit>

namespace document {

DocumentData GatherDocument() {
  // NbrPoints and the interval fields are not gathered here, so they keep DocumentData's defaults.
  DocumentData d;
  TApp& app = App();
  d.AutoMargin = Calc::AutoMargin;
  d.AutoMarginValue = Calc::AutoMarginValue;
  d.Xmin = Calc::Xmin;
  d.Xmax = Calc::Xmax;
  d.Ymin = Calc::Ymin;
  d.Ymax = Calc::Ymax;
  d.StrokeThickness = app.StrokeThickness;
  d.AxisThickness = app.AxisThickness;
  d.AxisColor = app.AxisColor;
  d.BgkColor = app.BgkColor;
  d.StrokeColor = app.StrokeColor;
  d.Function = MW().EFFonction->toPlainText();
  return d;
}

void ApplyDocument(const DecodeResult& read) {
  const DocumentData& d = read.data;
  TApp& app = App();
  // Framing and style are applied only when the read version carried them; otherwise the current
  // values stay.
  if (read.hasStyle) {
    Calc::AutoMargin = d.AutoMargin;
    Calc::AutoMarginValue = d.AutoMarginValue;
    Calc::Xmin = d.Xmin;
    Calc::Xmax = d.Xmax;
    Calc::Ymin = d.Ymin;
    Calc::Ymax = d.Ymax;
    app.StrokeThickness = d.StrokeThickness;
    app.AxisThickness = d.AxisThickness;
    app.AxisColor = d.AxisColor;
    app.BgkColor = d.BgkColor;
    app.StrokeColor = d.StrokeColor;
    // The graph keeps its own copies of the colours and thicknesses, so they are set there from
    // the app as well.
    TWGraph& graph = WGraph();
    graph.AxisColor = app.AxisColor;
    graph.BgkColor = app.BgkColor;
    graph.StrokeColor = app.StrokeColor;
    graph.AxisThickness = app.AxisThickness;
    graph.StrokeThickness = app.StrokeThickness;
  }
  // The function text is applied for every version.
  MW().EFFonction->setPlainText(d.Function);
}

}  // namespace document
