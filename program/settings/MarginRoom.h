#pragma once
// What the page margins leave of the sheet for text, and the plain words that name margins leaving too
// little. Lengths are twips; margins are in the settings' unit, converted as every output run converts
// them.

#include <QSizeF>
#include <QString>
#include <optional>

class clsOptions;

namespace marginroom {

struct Margins {
    double Top = 0;
    double Bottom = 0;
    double Left = 0;
    double Right = 0;
    QString Unit;   // "in" or "cm"

    static Margins Of(const clsOptions& options);
};

// Across the page (the left and right margins) or down it (the top and bottom ones).
enum class Way { Width, Height };

// The page layout preferences ask for this much room each way: an inch.
constexpr double kLeastRoomTwips = 1440;

// The sheet of a standard paper code, turned when the orientation is 1 (landscape); nothing for a custom
// or unknown paper.
std::optional<QSizeF> Sheet(int paperCode, int orientation);

// The sheet's length that way less the two margins that lie across it.
double RoomLeft(const Margins& margins, QSizeF sheet, Way way);
// The room left that way were the margin of the one side (top or left when first is set) 0: whether
// that margin alone can make room.
double RoomWithout(const Margins& margins, QSizeF sheet, Way way, bool first);

// "The top and bottom margins (20 in and 0.5 in)", or the left and right ones.
QString Named(const Margins& margins, Way way);
// A length in the margins' unit, as the margins are written, to so many decimals: "11 in", "27.9 cm".
QString Length(double twips, const QString& unit, int decimals = 1);

// When the margins leave less than an inch that way: why, naming them; else empty.
QString LessThanAnInch(const Margins& margins, QSizeF sheet, Way way);

} // namespace marginroom
