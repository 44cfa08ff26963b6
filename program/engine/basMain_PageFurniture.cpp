#include "program/engine/basMain_PageFurniture.h"

#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/CurrentPrinter.h"
#include "program/engine/PageFurnitureText.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"
#include "platform/ui/UiServices.h"

namespace {

QString HeaderCodesText(const QString& key, const QString& procedure)
{
    QString text;
    Traced(QStringLiteral("basMain"), procedure, [&](Tracer&) {
        const auto codes = SettingsInForce().HeaderCodes.Item(key);
        QString left = codes->Left, centre = codes->Centre, right = codes->Right;
        const QString l = basMain::GetMacroValue(left);
        const QString c = basMain::GetMacroValue(centre);
        const QString r = basMain::GetMacroValue(right);
        text = pagefurniture::SurfaceText(l, c, r);
    });
    return text;
}

} // namespace

namespace pagefurniture {

void ApplyHeaderFont(platform::PrintSurface& surface, HeaderFontOrder order)
{
    const auto font = SettingsInForce().Fonts.Item(QStringLiteral("Page Headers"));
    if (order == HeaderFontOrder::SizeFirst) {
        surface.SetHeaderFontSize(font->Size);
        surface.SetHeaderFontName(font->Name);
    } else {
        surface.SetHeaderFontName(font->Name);
        surface.SetHeaderFontSize(font->Size);
    }
    surface.SetHeaderColor(SettingsInForce().ColorMode == 2 ? platform::OleColor(font->Color) : 0);
    surface.SetHeaderFontBold(font->Bold);
    surface.SetHeaderFontItalic(font->Italic);
    surface.SetHeaderFontUnderline(font->Underline);
}

} // namespace pagefurniture

namespace basMain {

QString GetMacroValue(QString& code)
{
    try {
        const bool needsPage = code.compare(QStringLiteral("{Page Number}"), Qt::CaseInsensitive) == 0;
        const qint32 page = needsPage ? CurrentPrinter().CurrentPage() : 0;
        const QDateTime now = pagefurniture::UsesClock(code) ? platform::Ui().Now() : QDateTime();
        return pagefurniture::ExpandHeaderCode(code, g_sCurrentSourceFile, page, now);
    } catch (const std::exception&) {
        return QStringLiteral("Not known");
    }
}

QString GetHeaderText() { return HeaderCodesText(QStringLiteral("Header Codes"), QStringLiteral("GetHeaderText")); }

QString GetFooterText() { return HeaderCodesText(QStringLiteral("Footer Codes"), QStringLiteral("GetFooterText")); }

void PrintPageHeader()
{
    Traced(QStringLiteral("basMain"), QStringLiteral("PrintPageHeader"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        surface.SetHeaderFlag(false);
        pagefurniture::ApplyHeaderFont(surface, pagefurniture::HeaderFontOrder::SizeFirst);
        surface.SetHeader(GetHeaderText());
    });
}

void PrintPageFooter()
{
    Traced(QStringLiteral("basMain"), QStringLiteral("PrintPageFooter"), [](Tracer&) {
        platform::PrintSurface& surface = CurrentPrinter();
        surface.SetHeaderFlag(false);
        pagefurniture::ApplyHeaderFont(surface, pagefurniture::HeaderFontOrder::SizeFirst);
        surface.SetFooter(GetFooterText());
    });
}

} // namespace basMain
