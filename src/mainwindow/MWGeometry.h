#pragma once
#include <cstdint>

// Where the main window's controls go: a left column from the top-left corner down, the table on
// the right. Plain arithmetic on the sizes the controls have after their own Resize.
namespace mwgeometry {

struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int bottom() const { return top + height; }
};

struct Input {
  Size combi;            // number-of-points field, after its Resize
  Size xField;           // each interval field, after its Resize
  Size label{50, 20};    // "Xmin" / "Xmax"
  Size goButton{144, 20};  // its height is replaced by buttonHeight
  int buttonHeight = 20;
  Size modeLabel{182, 20};
  int editorWidth = 300;
  Size iconButton{35, 35};
  int tableWidth = 240;
  int contentHeight = 0;  // the window's current content height
  bool extended = false;  // the function editor is enlarged
};

struct Result {
  Rect combi, labelXmin, labelXmax, fieldXmin, fieldXmax, goButton, modeLabel, editor, iconDown,
      iconUp, table;
  bool iconDownShown = true;  // exactly one of the two icon buttons is shown
  int contentWidth = 0;       // also the minimum and maximum width
  int minContentHeight = 0;
};

// Layout constants (pixels).
constexpr int kLeftMargin = 20;
constexpr int kTopMargin = 14;
constexpr int kLabelGap = 5;
constexpr int kFieldRise = 5;
constexpr int kFieldBack = 100;
constexpr int kLabelToField = 3;
constexpr int kColumnGap = 10;
constexpr int kEditorHeight = 50;
constexpr int kEditorToIcon = 5;
constexpr int kBottomMargin = 20;
constexpr int kBelowLowest = 30;
constexpr int kEditorToTable = 10;
constexpr int kRightMargin = 20;
constexpr int kCombiMargin = 3;
constexpr int kCombiFieldWidth = 50;
constexpr int kXFieldMargin = 3;
constexpr int kXFieldWidth = 100;

Result Compute(const Input& in);

}  // namespace mwgeometry
