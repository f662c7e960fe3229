/*
 * Builds a save name: "graph.oRd" with ".csv" gives "graph.csv", and "a.b.oRd" gives
 * "a.b.oRd.csv".
 */
#include "document/SuggestedName.h"

#include <QStringList>

QString SuggestedName(const QString& currentFileName, const QString& extension) {
  const QStringList fields = currentFileName.split(QLatin1Char('.'));
  return (fields.size() == 2 ? fields[0] : currentFileName) + extension;
}
