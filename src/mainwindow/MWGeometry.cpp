#include "mainwindow/MWGeometry.h"

#include "text/Rounding.h"

#include <algorithm>

namespace mwgeometry {
namespace {

// A control centred under the editor column; the half pixel rounds away from zero.
int centredLeft(int editorWidth, int width) {
  return text::toInt32(kLeftMargin + (static_cast<double>(editorWidth) - width) / 2.0);
}

}  // namespace

Result Compute(const Input& in) {
  Result r;
  r.combi = {kLeftMargin, kTopMargin, in.combi.width, in.combi.height};

  r.labelXmin = {0, r.combi.bottom() + kLabelGap, in.label.width, in.label.height};
  r.labelXmax = {0, r.labelXmin.bottom() + kLabelGap, in.label.width, in.label.height};

  const int fieldLeft = r.combi.left + r.combi.width - kFieldBack;
  r.fieldXmin = {fieldLeft, r.labelXmin.top - kFieldRise, in.xField.width, in.xField.height};
  r.fieldXmax = {fieldLeft, r.labelXmax.top - kFieldRise, in.xField.width, in.xField.height};

  r.labelXmin.left = r.fieldXmin.left - in.label.width - kLabelToField;
  r.labelXmax.left = r.labelXmin.left;

  r.goButton = {centredLeft(in.editorWidth, in.goButton.width), r.fieldXmax.bottom() + kColumnGap,
                in.goButton.width, in.buttonHeight};
  r.modeLabel = {centredLeft(in.editorWidth, in.modeLabel.width), r.goButton.bottom() + kColumnGap,
                 in.modeLabel.width, in.modeLabel.height};
  r.editor = {kLeftMargin, r.modeLabel.bottom() + kColumnGap, in.editorWidth, kEditorHeight};

  const int iconLeft = centredLeft(in.editorWidth, in.iconButton.width);
  r.iconDown = {iconLeft, 0, in.iconButton.width, in.iconButton.height};
  r.iconUp = r.iconDown;
  int lowest = 0;
  if (in.extended) {
    r.iconUp.top = in.contentHeight - kBottomMargin - in.iconButton.height;
    r.editor.height = r.iconUp.top - kEditorToIcon - r.editor.top;
    r.iconDownShown = false;
    lowest = r.iconUp.bottom();
  } else {
    r.iconDown.top = r.editor.bottom() + kEditorToIcon;
    r.iconDownShown = true;
    lowest = r.iconDown.bottom();
  }
  // The enlarged editor's rule would ask for 10 pixels more than the window has; a minimum above
  // the current height would grow the window, lay it out again and raise the minimum without end.
  r.minContentHeight = std::min(lowest + kBelowLowest, in.contentHeight);

  r.table = {r.editor.left + r.editor.width + kEditorToTable, kTopMargin, in.tableWidth,
             std::max(0, in.contentHeight - kBottomMargin - kTopMargin)};
  r.contentWidth = r.table.left + r.table.width + kRightMargin;
  return r;
}

}  // namespace mwgeometry
