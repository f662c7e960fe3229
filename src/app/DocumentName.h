#pragma once
#include <QString>

// Whether a file's display name ends in ".oRd" (ASCII letters compared without case).
bool IsDocumentName(const QString& displayName);
