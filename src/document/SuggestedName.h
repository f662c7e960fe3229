#pragma once
#include <QString>

// The name a save dialog suggests: the part of the document's name before its dot when the
// name holds exactly one dot, else the whole name; then the extension (".oRd", ".csv", ".jpg").
QString SuggestedName(const QString& currentFileName, const QString& extension);
