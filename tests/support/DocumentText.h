#pragma once
// What tests read back from a print surface's document: the text runs of a page, and text joined by
// blanks.

#include "platform/printsurface/Document.h"

#include <QStringList>
#include <vector>

namespace testing_support {

// The runs' text points into the list's own copy of the characters.
inline platform::RunList RunsOf(const platform::Page& page)
{
    return page.Runs.All();
}

inline QString JoinedText(const std::vector<const platform::Page*>& pages)
{
    QStringList texts;
    for (const platform::Page* page : pages)
        for (const platform::TextRun& run : RunsOf(*page))
            texts << run.Text.toString();
    return texts.join(QLatin1Char(' '));
}

inline QString JoinedText(const platform::Page& page)
{
    return JoinedText(std::vector<const platform::Page*>{&page});
}

inline QString JoinedText(const platform::Document& document)
{
    std::vector<const platform::Page*> pages;
    for (const platform::Page& page : document.Pages)
        pages.push_back(&page);
    return JoinedText(pages);
}

} // namespace testing_support
