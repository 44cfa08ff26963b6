#pragma once
// Page-layout validation of the settings and the margin conversion, with the hidden windows that
// hold the print surfaces the settings load needs: the validation window's own surface, and the
// surface that stands for the preview window's until that window takes over the settings seam.

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace platform {
class PrintSurface;
}

namespace basCommonRoutines {

// One margin from the settings' unit to twips: "cm" (567 a unit) or "in" (1440), the unit's case
// ignored; any other unit gives 360. A text that is no number, or a result beyond the 32-bit range,
// is reported and gives 0.
qint32 CalculateMarginInTwips(const QString& Margin, const QString& Unit);
// The products rounded half to even; an overflow is reported and gives 0.
qint32 InchesToTwips(double& Inches);
qint32 CmToTwips(double& Centimetres);

} // namespace basCommonRoutines

// Never shown; made by the first validation and kept until the program ends.
class frmValidation : public QWidget {
    Q_OBJECT
public:
    static frmValidation& Instance();

    // Replaces every out-of-range page-layout setting of g_Options by its default, checks the paper
    // size against the default printer (the standard paper table when there is none), and sets the
    // margins of the window's own surface.
    void ValidatePrinterOptions();

    platform::PrintSurface& vsPrinter() { return *m_vsPrinter; }

private:
    frmValidation();
    platform::PrintSurface* m_vsPrinter;
};

