/*
 * Copies App's five graph-style fields into one graph::Style and back, field for field in the same
 * order.
 */
#include "app/AppStyle.h"

#include "app/App.h"

graph::Style AppStyle(const TApp& app) {
  return {app.BgkColor, app.StrokeColor, app.AxisColor, app.StrokeThickness, app.AxisThickness};
}

void SetAppStyle(TApp& app, const graph::Style& style) {
  app.BgkColor = style.BgkColor;
  app.StrokeColor = style.StrokeColor;
  app.AxisColor = style.AxisColor;
  app.StrokeThickness = style.StrokeThickness;
  app.AxisThickness = style.AxisThickness;
}
