#pragma once
#include "graph/GraphTypes.h"

class TApp;

// App keeps the graph style as five plain fields; these move them as one value.
graph::Style AppStyle(const TApp& app);
void SetAppStyle(TApp& app, const graph::Style& style);
