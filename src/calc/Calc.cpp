/*
 * Ties every variable of Calc to one file-scope platform::StartValues object, built from
 * references through std::tie, so that ResetState can put all of them back in a single call. A
 * variable added to Calc is reset only once it is also added to this list.
 */
#include "calc/Calc.h"

#include "platform/StartValues.h"

namespace Calc {

namespace {
// Every variable of the module, with the values the header gives it.
platform::StartValues gStart(std::tie(
    Absc, Ord, AbsMin, AbsMax, OrdMin, OrdMax, HaveFiniteExtrema, PointsRevision, Xmin, Xmax,
    Ymin, Ymax, AutoMargin, AutoMarginValue, TicSize, VaxisX, HaxisY, NbrPt,
    CurrentFileAbsolutePath, CurrentFileName, STFormText, STInvFormText, StrNbrOfPoints,
    StrInitialValue, StrGraph, StrArg, StrStrokeThickness, StrAxisThickness, StrPaperColor,
    StrStrokeColor, StrAxisColor, StrCrop, StrScreenXmin, StrScreenXmax, StrScreenYmin,
    StrScreenYmax, StrMarginAuto, StrMarginManu, StrMarginPercent, StrErrorX, StrErrorY,
    StrInvalidExtrema, StrErrorAtLine, StrRuntimeError, StrPlotButton, StrUntitled,
    StrSaveLocation, StrSaveAction, StrNotOrdinata, StrTooNewDataVersion1, StrTooNewDataVersion2,
    StrXminXmaxError, StrFontSize, StrMantisseSize, StrStrokeParameters));
}  // namespace

// Hands the whole restore to gStart; no variable is listed twice, and the tie holds none but
// Calc's own.
void ResetState() { gStart.restore(); }

}  // namespace Calc
