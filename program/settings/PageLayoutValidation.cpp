/*
 * Brings the page-layout settings in g_Options into range and converts margins to twips.
 * ValidatePrinterOptions corrects the settings in place, one after another, and only then converts
 * the margins and hands them to the print surface of its hidden window. The work runs inside
 * Traced bodies, and each conversion starts from a result of 0, which is what the caller gets when
 * the body fails before assigning.
 */
#include "program/settings/PageLayoutValidation.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/Twips.h"
#include "platform/vb/VbConvert.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/settings/clsOptions.h"

#include <cmath>

namespace {

const QString kCommonModule = QStringLiteral("basCommonRoutines");

// CLng rounds to the nearest whole twip, so 2.54 cm times 567 is 1440.18 and gives 1440. The
// procedure name is passed in so that a failure is traced under the public function that was
// called, not under this helper.
qint32 ToTwips(double length, double twipsPerUnit, const QString& procedure)
{
    qint32 twips = 0;
    Traced(kCommonModule, procedure, [&](Tracer&) { twips = platform::CLng(length * twipsPerUnit); });
    return twips;
}

} // namespace

namespace basCommonRoutines {

qint32 InchesToTwips(double& Inches)
{
    return ToTwips(Inches, 1440, QStringLiteral("InchesToTwips"));
}

qint32 CmToTwips(double& Centimetres)
{
    return ToTwips(Centimetres, 567, QStringLiteral("CmToTwips"));
}

qint32 CalculateMarginInTwips(const QString& Margin, const QString& Unit)
{
    qint32 twips = 0;
    Traced(kCommonModule, QStringLiteral("CalculateMarginInTwips"), [&](Tracer& trace) {
        const QString unit = Unit.toUpper();
        if (unit == QLatin1String("CM")) {
            trace.Stage(QStringLiteral("Convert Cm to twips. Cm= ") + Margin);
            // Text that is no number leaves the body here, before twips is assigned, so the result
            // stays 0.
            double centimetres = platform::CDbl(Margin);
            twips = CmToTwips(centimetres);
        } else if (unit == QLatin1String("IN")) {
            trace.Stage(QStringLiteral("Convert Inches to twips. inches= ") + Margin);
            double inches = platform::CDbl(Margin);
            twips = InchesToTwips(inches);
        } else {
            // A quarter of an inch, whatever the margin text says; the text is not even read for
            // an unknown unit.
            twips = 360;
        }
    });
    return twips;
}

} // namespace basCommonRoutines

frmValidation::frmValidation() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmValidation"));
    // Qt then keeps the window off the screen even if something calls show on it.
    setAttribute(Qt::WA_DontShowOnScreen);
    resize(platform::TwipsToPixels(QSize(4680, 3195)));
    // The window is the parent and so owns the surface; nothing else needs to delete it.
    m_vsPrinter = new platform::PrintSurface(this);
    m_vsPrinter->setObjectName(QStringLiteral("vsPrinter"));
}

frmValidation& frmValidation::Instance()
{
    // Created on the first call, which must come after the QApplication exists, as for any widget.
    // Held by a pointer that is not deleted, so no widget destructor runs among the static ones at
    // exit.
    static frmValidation* window = new frmValidation;
    return *window;
}

void frmValidation::ValidatePrinterOptions()
{
    Traced(QStringLiteral("frmValidation"), QStringLiteral("ValidatePrinterOptions"), [&](Tracer& trace) {
        clsOptions& options = g_Options;
        // Traces the stage before assigning, so the trace already names the setting if the
        // assignment fails.
        auto correct = [&trace](auto& setting, auto value, const QString& stage) {
            trace.Stage(stage);
            setting = value;
        };
        if (!m_vsPrinter->PaperSizes(options.PaperSize))
            correct(options.PaperSize, 1, QStringLiteral("Set Papersize = 1"));
        // Allowed are 1 and 3 to 9, so 2 becomes 3 like any other value outside them.
        if (!(options.PageBorder == 1 || (options.PageBorder >= 3 && options.PageBorder <= 9)))
            correct(options.PageBorder, 3, QStringLiteral("Set PaperBorder = 3"));
        if (options.LineSpacing < 1 || options.LineSpacing > 4)
            correct(options.LineSpacing, 1, QStringLiteral("Set Linespacing to 100 "));
        if (options.PageOrientation < 0 || options.PageOrientation > 1)
            correct(options.PageOrientation, 0, QStringLiteral("Set PageOrientation = 0"));
        const qint32 bin = options.PaperBin;
        // Bins 12 and 13 lie in a gap between the accepted values and fall back to 7.
        if (!((bin >= 1 && bin <= 11) || bin == 14 || bin == 15 || bin == 256))
            correct(options.PaperBin, 7, QStringLiteral("Set PaperBin = 7"));
        if (options.Duplex < 1 || options.Duplex > 3)
            correct(options.Duplex, 1, QStringLiteral("Set Duplex = 1"));
        // Either sign is accepted from 1 to 4, while 0 is not. Widening to 64 bits first keeps abs
        // defined for the lowest 32-bit value, which has no positive counterpart in 32 bits.
        if (std::abs(qint64(options.PrintQuality)) < 1 || std::abs(qint64(options.PrintQuality)) > 4)
            correct(options.PrintQuality, -4, QStringLiteral("Set PrintQuality = -4"));
        if (options.ScaleOutput < 0)
            correct(options.ScaleOutput, 100, QStringLiteral("Set ScaleOutput  = 100"));
        if (options.Columns < 1 || options.Columns > 5)
            correct(options.Columns, 1, QStringLiteral("Set Columns = 1 "));
        // Modes 0, 1, 2, 4 and 5 are kept. The zoom is reset together with the mode, as mode 0 is
        // the one that goes with the percentage.
        if (options.ZoomMode == 3 || options.ZoomMode < 0 || options.ZoomMode > 5) {
            trace.Stage(QStringLiteral("Set ZoomMode = zmPercentage "));
            options.Zoom = 100;
            options.ZoomMode = 0;
        }
        // The unit's case does not matter ("CM" is centimetres); only an unknown unit becomes inches.
        for (const QString& unit : {QStringLiteral("cm"), QStringLiteral("in")}) {
            if (options.MeasuringSystem.compare(unit, Qt::CaseInsensitive) == 0 && options.MeasuringSystem != unit)
                correct(options.MeasuringSystem, unit, QStringLiteral("Set MeasuringSystem= '%1'").arg(unit));
        }
        // An exact comparison is enough, because the loop above has already rewritten "CM" or "In"
        // in lower case.
        if (options.MeasuringSystem != QLatin1String("cm") && options.MeasuringSystem != QLatin1String("in"))
            correct(options.MeasuringSystem, QStringLiteral("in"), QStringLiteral("Set MeasuringSystem= 'In'"));
        // Only negative margins are replaced; 0 is kept. The default 0.5 counts in the unit
        // settled above, so it is 720 twips in inches but 284 in centimetres (283.5 rounded to
        // even).
        if (options.MarginBottom < 0)
            correct(options.MarginBottom, 0.5, QStringLiteral("Set MarginBottom= 0.5"));
        if (options.MarginTop < 0)
            correct(options.MarginTop, 0.5, QStringLiteral("Set MarginTop= 0.5"));
        if (options.MarginLeft < 0)
            correct(options.MarginLeft, 0.5, QStringLiteral("Set MarginLeft= 0.5"));
        if (options.MarginRight < 0)
            correct(options.MarginRight, 0.5, QStringLiteral("Set MarginRight= 0.5"));

        auto twips = [&](double margin) {
            return basCommonRoutines::CalculateMarginInTwips(platform::CStr(margin), options.MeasuringSystem);
        };
        // These calls must follow the corrections, as twips reads the unit and margins from the
        // settings at the time of the call. The text area is refreshed once, after all four
        // margins are set.
        m_vsPrinter->SetMarginBottom(twips(options.MarginBottom));
        m_vsPrinter->SetMarginLeft(twips(options.MarginLeft));
        m_vsPrinter->SetMarginRight(twips(options.MarginRight));
        m_vsPrinter->SetMarginTop(twips(options.MarginTop));
        m_vsPrinter->RefreshTextArea();
    });
}

