/*
 * Fills a keyword dictionary for one language from an XML document and answers whether a word is
 * in the global one. IsKeyword looks only at g_dicKeywords, so its answers depend on what was last
 * loaded there.
 */
#include "program/engine/LanguageKeywords.h"

#include "program/common/Globals.h"
#include "program/common/Traced.h"

#include <pugixml.hpp>

namespace basMain {

void LoadLanguageKeywords(pugi::xml_document& document, const QString& language, CaseInsensitiveDictionary& keywords)
{
    Traced(QStringLiteral("basMain"), QStringLiteral("LoadLanguageKeywords"), [&](Tracer& tracer) {
        // Emptied before the query, so a language without entries leaves an empty list, not the
        // previous language's words.
        keywords.RemoveAll();
        tracer.Stage(QStringLiteral("Select language node"));
        const QString query = QStringLiteral("//Keywords[@Language = '") + language + QStringLiteral("']/Keyword");
        const pugi::xpath_node_set nodes = document.select_nodes(query.toUtf8().constData());
        for (const pugi::xpath_node& node : nodes) {
            const QString name = QString::fromUtf8(node.node().attribute("Name").value());
            // A name met again, in any case, keeps its first entry.
            if (!name.isEmpty())
                keywords.Add(name, name);
        }
    });
}

bool IsKeyword(const QString& word) { return g_dicKeywords.Exists(word); }

} // namespace basMain
