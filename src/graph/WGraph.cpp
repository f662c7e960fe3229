#include "graph/WGraph.h"

#include "platform/SharedInstance.h"

TWGraph::TWGraph() : QWidget(nullptr, Qt::Window) { resize(600, 400); }

void TWGraph::DrawCurve() {}
void TWGraph::DoResize() {}
void TWGraph::DrawBackdrop() {}

TWGraph& WGraph() { return platform::sharedInstance<TWGraph>(); }
