#pragma once
#include "calc/MarginLimits.h"

#include <QString>

#include <cstdint>
#include <vector>

using Color = std::uint32_t;  // 0xRRGGBB

// What the computation hands to the graph and the documents: points, framing, current document,
// and the texts of the computation, the graph window, its dialogs and the document commands.
namespace Calc {

// Points, in the order computed (read back from the printed texts), and their extrema over the
// finite points only (see calc/PointsExtrema.h).
inline std::vector<double> Absc;
inline std::vector<double> Ord;
inline double AbsMin = 0.0;
inline double AbsMax = 0.0;
inline double OrdMin = 0.0;
inline double OrdMax = 0.0;
// Whether a finite point has set the extrema since the last calc::BeginPoints; until then the
// extrema keep their former values.
inline bool HaveFiniteExtrema = false;
// Moves on with every change of Absc/Ord (calc::BeginPoints, calc::AppendPoint), so that a
// reader can tell new points from those it last saw, even when the vectors kept their memory.
inline std::uint64_t PointsRevision = 0;

// Visible window of the graph in user units, and how it is chosen.
inline double Xmin = 0.0;
inline double Xmax = 0.0;
inline double Ymin = 0.0;
inline double Ymax = 0.0;
inline bool AutoMargin = true;
inline std::int32_t AutoMarginValue = calc::kDefaultMargin;

// Axis drawing.
inline std::int32_t TicSize = 15;
inline std::int32_t VaxisX = 0;
inline std::int32_t HaxisY = 0;

// Number of intervals of the current request.
inline std::int32_t NbrPt = 0;

// Current document.
inline QString CurrentFileAbsolutePath;
inline QString CurrentFileName;

// Texts of the current language; empty until SetCalcLangage first runs with a valid language.
inline QString STFormText;
inline QString STInvFormText;
inline QString StrNbrOfPoints;
inline QString StrInitialValue;
inline QString StrGraph;
inline QString StrArg;
inline QString StrStrokeThickness;
inline QString StrAxisThickness;
inline QString StrPaperColor;
inline QString StrStrokeColor;
inline QString StrAxisColor;
inline QString StrCrop;
inline QString StrScreenXmin;
inline QString StrScreenXmax;
inline QString StrScreenYmin;
inline QString StrScreenYmax;
inline QString StrMarginAuto;
inline QString StrMarginManu;
inline QString StrMarginPercent;
inline QString StrErrorX;
inline QString StrErrorY;
inline QString StrInvalidExtrema;
inline QString StrErrorAtLine;
inline QString StrRuntimeError;
inline QString StrPlotButton;  // the main window's layout shows it on PBGo
inline QString StrUntitled;
inline QString StrSaveLocation;
inline QString StrSaveAction;
inline QString StrNotOrdinata;
inline QString StrTooNewDataVersion1;
inline QString StrTooNewDataVersion2;
inline QString StrXminXmaxError;
inline QString StrFontSize;
inline QString StrMantisseSize;
inline QString StrStrokeParameters;

// The RGB complement of a colour.
constexpr Color Invert(Color c) { return 0xFFFFFFu & ~c; }

// Assigns the texts for RovezBasic::Langage (0 English, 1 French, 2 German), the plot button's
// caption and the File menu captions; any other language index changes nothing.
void SetCalcLangage();

// Puts every variable above back to the value it had when the program was loaded (tests): the
// points, their revision, their extrema and whether a finite point set them, the window, the
// axes, the document and the texts.
void ResetState();

}  // namespace Calc
