#pragma once
#include "update/CheckFailure.h"

#include <QNetworkReply>

// The kind of failure of a finished download, from Qt's error code and the HTTP status
// (0 when no answer came): never from Qt's text, which is English and for the logs.
CheckFailure::Kind ReplyFailureKind(QNetworkReply::NetworkError error, int httpStatus);
