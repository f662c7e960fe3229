#pragma once
#include <QList>
#include <QString>
#include <QUrl>

// Files dropped on the main window: only the first file of a drag counts, and only a document
// (its name ends in ".oRd", letter case ignored) is opened.
namespace mwdrop {

// The name's last four characters (the whole name when shorter) equal ".oRd", ASCII
// case-insensitively.
bool IsDocumentName(const QString& displayName);

// The local path of the first dropped file; empty when the first item is not a local file.
QString FirstDroppedFile(const QList<QUrl>& urls);

}  // namespace mwdrop
