#pragma once
#include "graph/GraphTypes.h"

#include <QString>

#include <vector>

// The graph canvas's context menu as data: its entries in order, what a tag asks for, and the
// style rule applied when the plot settings are accepted.
namespace graph {

struct MenuEntry {
  QString caption;  // "-" is a separator line
  QString tag;
};

// The seven entries with the captions of the current language.
std::vector<MenuEntry> GraphMenuEntries();

enum class MenuChoice { PlotSettings, Reframe, Nothing };
MenuChoice ChoiceOfTag(const QString& tag);

// A curve drawn in the paper's colour would vanish: it takes the paper's complement instead.
Style AcceptedStyle(Style chosen);

}  // namespace graph
