#pragma once
#include "document/DocumentCodec.h"

namespace document {

// What a document carries, taken from the main window, Calc and App.
DocumentData GatherDocument();

// Puts what was read back: the interval and the number of points without a value-changed
// notification, the framing, the graph style (App's and the graph window's copy) and, last,
// the function text, whose change marks the document changed as any edit does.
void ApplyDocument(const DecodeResult& read);

}  // namespace document
