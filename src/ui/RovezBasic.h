#pragma once
#include <QString>

#include <cstdint>

// The language index and the general texts.
namespace RovezBasic {

inline std::int32_t Langage = 0;  // 0 English, 1 French, 2 German
inline std::int32_t PBHeight = 20;
inline QString StrOk = QStringLiteral("Ok");
inline QString StrCancel = QStringLiteral("Cancel");

// Applies RovezBasic::Langage to every text and menu caption, then lays MW out again.
void SetLangage();

}  // namespace RovezBasic
