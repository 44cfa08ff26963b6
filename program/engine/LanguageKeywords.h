#pragma once
// The keyword list of a language, read from the keyword file.

#include "program/common/CaseInsensitiveDictionary.h"

#include <QString>

namespace pugi {
class xml_document;
}

namespace basMain {

// Empties the list and fills it with the names of the Keyword elements under Keywords[@Language].
void LoadLanguageKeywords(pugi::xml_document& document, const QString& language, CaseInsensitiveDictionary& keywords);
// Whether the word is a key of g_dicKeywords (case ignored).
bool IsKeyword(const QString& word);

} // namespace basMain
