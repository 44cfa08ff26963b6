// The keyword file as start-up reads it, and the texts with macro codes: a page header or footer code (with
// the RTF header line of an export) and a cover sheet's text (date macros, environment references,
// paragraphs) for each kind of cover. The input's parts are split at NULs: keyword file, header code, cover.

#include "FuzzEnvironment.h"

#include "program/common/CaseInsensitiveDictionary.h"
#include "program/engine/CoverSheetText.h"
#include "program/engine/LanguageKeywords.h"
#include "program/engine/PageFurnitureText.h"
#include "program/engine/SourceFileText.h"

#include <QDateTime>
#include <pugixml.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::PrepareProcess();
    fuzzing::ForgetUiCalls();
    const QList<QByteArray> parts = fuzzing::Bytes(data, size).split('\0');

    pugi::xml_document document;
    document.load_buffer(parts[0].constData(), size_t(parts[0].size()));
    CaseInsensitiveDictionary keywords;
    basMain::LoadLanguageKeywords(document, QStringLiteral("VBScript"), keywords);

    const QDateTime now(QDate(2024, 2, 29), QTime(23, 59, 58));
    const QString code = QString::fromUtf8(parts.value(1));
    const QString value = pagefurniture::ExpandHeaderCode(code, QStringLiteral("C:\\Scripts\\{Page}.vbs"), 7,
                                                          pagefurniture::UsesClock(code) ? now : QDateTime());
    (void)pagefurniture::RtfExportHeader(pagefurniture::SurfaceText(value, code, value));

    const QString cover = coversheet::ReplaceDateMacros(DecodeSourceBytes(parts.value(2)), now);
    for (const coversheet::Kind kind : {coversheet::Kind::RichText, coversheet::Kind::PlainText})
        (void)coversheet::Paragraphs(coversheet::ReplaceEnvironmentReferences(cover, kind));
    fuzzing::RequireNoReport();
    return 0;
}
