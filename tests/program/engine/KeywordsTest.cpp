/*
 * Loads keyword lists from XML into the case-insensitive dictionary that IsKeyword consults. The
 * program's own file is checked for completeness and double names, a small document made here for
 * the choice of language and the entries to skip, and an unreadable file for its empty result.
 */
#include "ComRegistration.h"
#include "EngineFixture.h"
#include "RecordingUiServices.h"

#include "program/common/Globals.h"
#include "program/engine/LanguageKeywords.h"

#include <QSet>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

TEST(LanguageKeywords, TheProgramsKeywordFileLoadsEveryNameOnce)
{
    testing_support::RegisterBuildLibraries();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(engine_testing::KeywordFilePath().toUtf8().constData()));
    // Counts the elements themselves, with or without a usable name, so an empty or repeated name
    // makes the dictionary smaller than this number.
    const size_t listed = document.select_nodes("//Keywords[@Language = 'VBScript']/Keyword").size();
    CaseInsensitiveDictionary keywords;
    // An entry from before the load, which must be gone afterwards: loading replaces the list and
    // does not add to it.
    keywords.Add(QStringLiteral("stale"));
    basMain::LoadLanguageKeywords(document, QStringLiteral("VBScript"), keywords);

    EXPECT_GT(listed, 200u);
    EXPECT_EQ(size_t(keywords.Count()), listed) << "a name is listed twice";
    QSet<QString> folded;
    for (const QString& key : keywords.Keys())
        folded.insert(key.toCaseFolded());
    EXPECT_EQ(size_t(folded.size()), listed);
    EXPECT_FALSE(keywords.Exists(QStringLiteral("stale")));
    for (const char* name : {"If", "then", "END", "Select", "Case", "Rem", "Dim", "MsgBox", "vbCrLf", "Mod", "Nothing"})
        EXPECT_TRUE(keywords.Exists(QLatin1String(name))) << name;
}

TEST(LanguageKeywords, OnlyTheLanguagesOwnNonEmptyNamesOnce)
{
    testing_support::RegisterBuildLibraries();
    pugi::xml_document document;
    // The wanted list sits one level deeper than the others, so it has to be found at any depth.
    // "DIM" repeats "Dim", two entries have no name, and the "vbscript" list must not match
    // because the language is compared by case.
    ASSERT_TRUE(document.load_string(R"(<Languages>
        <Keywords Language="JScript"><Keyword Name="function"/><Keyword Name="var"/></Keywords>
        <Group>
          <Keywords Language="VBScript">
            <Keyword Name="Dim"/><Keyword Name="DIM"/><Keyword Name=""/><Keyword/><Keyword Name="Loop"/>
          </Keywords>
        </Group>
        <Keywords Language="vbscript"><Keyword Name="Lower"/></Keywords>
      </Languages>)"));
    // Goes into the global dictionary, since that is the one IsKeyword reads.
    basMain::LoadLanguageKeywords(document, QStringLiteral("VBScript"), g_dicKeywords);
    // Of two spellings the first is kept, in the order of the file.
    EXPECT_EQ(g_dicKeywords.Keys(), QStringList({"Dim", "Loop"}));
    EXPECT_TRUE(basMain::IsKeyword(QStringLiteral("dim")));
    EXPECT_TRUE(basMain::IsKeyword(QStringLiteral("LOOP")));
    EXPECT_FALSE(basMain::IsKeyword(QStringLiteral("var")));
    EXPECT_FALSE(basMain::IsKeyword(QStringLiteral("Lower")));
    EXPECT_EQ(testing_support::FakeUi().CallsOf(QStringLiteral("ShowModal")).size(), 0);
}

TEST(LanguageKeywords, AMissingFileGivesAnEmptyList)
{
    testing_support::RegisterBuildLibraries();
    pugi::xml_document document;
    EXPECT_FALSE(document.load_file("/nonexistent/CurrentKeywords.xml"));
    // The document is empty after the failed load; the call must still clear names left in the
    // global list.
    basMain::LoadLanguageKeywords(document, QStringLiteral("VBScript"), g_dicKeywords);
    EXPECT_EQ(g_dicKeywords.Count(), 0);
}

} // namespace
