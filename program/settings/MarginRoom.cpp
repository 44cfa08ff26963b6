/*
 * Measures what two opposite margins leave of a sheet and words a complaint when that is under an
 * inch. Margins::Of copies the margins and their unit out of the settings, Sheet gives the paper's
 * size, and LessThanAnInch compares RoomLeft with the limit before joining Named and Length into
 * the message. No state is kept between calls.
 */
#include "program/settings/MarginRoom.h"

#include "program/settings/PageLayoutValidation.h"
#include "program/settings/clsOptions.h"
#include "platform/printsurface/PaperTable.h"
#include "platform/vb/VbConvert.h"

#include <cmath>

namespace marginroom {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerCm = 567;

double Twips(double margin, const QString& unit)
{
    // The converter takes text, so the margin passes through CStr; the result is whole twips, 0.5
    // in giving 720.
    return basCommonRoutines::CalculateMarginInTwips(platform::CStr(margin), unit);
}

std::pair<double, double> MarginsAcross(const Margins& margins, Way way)
{
    return way == Way::Height ? std::pair{margins.Top, margins.Bottom} : std::pair{margins.Left, margins.Right};
}

double LengthOf(QSizeF sheet, Way way) { return way == Way::Height ? sheet.height() : sheet.width(); }

} // namespace

Margins Margins::Of(const clsOptions& options)
{
    return {options.MarginTop, options.MarginBottom, options.MarginLeft, options.MarginRight, options.MeasuringSystem};
}

std::optional<QSizeF> Sheet(int paperCode, int orientation)
{
    const std::optional<QPageSize> paper = platform::StandardPaper(paperCode);
    if (!paper)
        return std::nullopt;
    const QSizeF portrait = platform::PaperSizeTwips(*paper);
    // Any orientation other than 1 keeps the upright size.
    return orientation == 1 ? portrait.transposed() : portrait;
}

double RoomLeft(const Margins& margins, QSizeF sheet, Way way)
{
    const auto [first, second] = MarginsAcross(margins, way);
    // Goes negative when the margins overlap: 20 in and 0.5 in on an 11 in height give 15840 -
    // 28800 - 720 = -13680.
    return LengthOf(sheet, way) - Twips(first, margins.Unit) - Twips(second, margins.Unit);
}

double RoomWithout(const Margins& margins, QSizeF sheet, Way way, bool first)
{
    const auto [one, other] = MarginsAcross(margins, way);
    // Only the opposite margin is taken off. With 20 in above and 0.5 in below on 11 in, first set
    // gives 15840 - 720 = 15120, otherwise 15840 - 28800 = -12960.
    return LengthOf(sheet, way) - Twips(first ? other : one, margins.Unit);
}

QString Named(const Margins& margins, Way way)
{
    const auto [first, second] = MarginsAcross(margins, way);
    const QString unit = QLatin1Char(' ') + margins.Unit;
    return (way == Way::Height ? QStringLiteral("The top and bottom margins (") : QStringLiteral("The left and right margins ("))
        + platform::CStr(first) + unit + QStringLiteral(" and ") + platform::CStr(second) + unit + QLatin1Char(')');
}

QString Length(double twips, const QString& unit, int decimals)
{
    const double perUnit = unit.compare(QLatin1String("cm"), Qt::CaseInsensitive) == 0 ? kTwipsPerCm : kTwipsPerInch;
    const double scale = std::pow(10.0, decimals);
    // Scaling before rounding keeps the wanted decimals: 15840 twips are 27.936 cm, times 10
    // rounds to 279, which gives 27.9.
    return platform::CStr(std::round(twips / perUnit * scale) / scale) + QLatin1Char(' ') + unit;
}

QString LessThanAnInch(const Margins& margins, QSizeF sheet, Way way)
{
    if (RoomLeft(margins, sheet, way) >= kLeastRoomTwips)
        return {};
    // The limit needs two decimals: in centimetres it reads 2.54, where one decimal would show
    // 2.5.
    return Named(margins, way) + QStringLiteral(" leave less than ") + Length(kLeastRoomTwips, margins.Unit, 2)
        + QStringLiteral(" of the page's ") + Length(LengthOf(sheet, way), margins.Unit)
        + (way == Way::Height ? QStringLiteral(" height") : QStringLiteral(" width"))
        + QStringLiteral(" for the text.\n\nPlease make them smaller.");
}

} // namespace marginroom
