#pragma once
#include <QString>

#include <cstdint>

// The numeric field's range messages: one template per limit and language, cut at its comma
// to take the value and the limit.
namespace controls {

struct RangeTemplates {
  QString below;  // StrMin
  QString above;  // StrMax
};

// The templates for language 0, 1 or 2; false (and nothing written) for any other language.
bool rangeTemplatesFor(std::int32_t langage, RangeTemplates& out);

// Text before the comma, the value, text after the comma, the limit and ")".
QString rangeMessage(const QString& templ, const QString& value, const QString& limit);

}  // namespace controls
