#pragma once
#include <QImage>
#include <QString>

// The application's pictures, each loaded from the resources folder at its first successful
// use and shared for the rest of the run. nullptr when the picture cannot be loaded (no
// resources folder, file missing or not a picture); such a picture is tried again at the next
// call.
const QImage* ADog();
const QImage* Icon128();
const QImage* IconeArret32x32();
const QImage* FileNew32x32();
const QImage* ArrowUpOrange32x32();
const QImage* ArrowDownOrange32x32();

// The picture of this file name in the resources folder, through the same cache.
const QImage* CachedPicture(const QString& fileName);

// Forgets every loaded picture (tests).
void ForgetCachedPictures();
