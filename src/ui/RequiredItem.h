#pragma once
#include <QAction>

#include <stdexcept>
#include <string>

// A menu item reached by name that must exist: a missing item is the null-object error,
// raised before anything touches it.
inline QAction& RequiredItem(QAction* item, const char* name) {
  if (!item) throw std::runtime_error(std::string("Nil object: menu item ") + name);
  return *item;
}
