#pragma once
#include <QString>

#include <cstdint>

// The language that follows the system.
namespace AutoLangModule {

inline bool Automatic = false;        // the language follows the system
inline std::int32_t AutoLangage = 0;  // the index derived last

// The system's language index as text ("0", "1", "2"), empty when there is none.
QString kAutoLangage();
// The index that a text of kAutoLangage gives: its number as an Int32, 0 for no number.
std::int32_t LangageFromText(const QString& value);
// The system's language index; sets Automatic.
std::int32_t GetAutomaticLangage();
// Fills the preferences dialog's language pop-up and selects the current state's row.
void SetPrefsLangage();

// Puts every variable above back to its start value (tests).
void ResetState();

}  // namespace AutoLangModule
