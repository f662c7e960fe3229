#pragma once
#include <QString>

#include <functional>
#include <optional>

// Commands bound to menu items by the item's name. The menu bar sends every item's trigger
// here, so the bindings outlive any one menu bar instance.
void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
// Runs the handler bound to the name and gives its result; nothing when none is bound.
std::optional<bool> RunMenuCommand(const QString& itemName);
bool HasMenuHandler(const QString& itemName);
// Drops every binding (tests).
void ClearMenuHandlers();
