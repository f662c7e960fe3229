/*
 * Binds menu item names to handler functions in one function-local map that lasts the whole run.
 * Because the menu bar dispatches by name, a rebuilt bar reaches the same handlers without
 * reconnecting anything.
 */
#include "ui/MenuDispatch.h"

#include <map>

namespace {
std::map<QString, std::function<bool()>>& handlers() {
  static std::map<QString, std::function<bool()>> table;
  return table;
}
}  // namespace

void AddMenuHandler(const QString& itemName, std::function<bool()> handler) {
  // Binding a name again replaces its handler; binding an empty function leaves the name present
  // but unrunnable.
  handlers()[itemName] = std::move(handler);
}

std::optional<bool> RunMenuCommand(const QString& itemName) {
  const auto it = handlers().find(itemName);
  // An empty function counts as unbound here, while HasMenuHandler still reports the name as
  // present.
  if (it == handlers().end() || !it->second) return std::nullopt;
  // Copy first: a handler may rebind while it runs.
  const auto handler = it->second;
  return handler();
}

bool HasMenuHandler(const QString& itemName) { return handlers().count(itemName) != 0; }

void ClearMenuHandlers() { handlers().clear(); }
