/*
 * Shows how far an output run has come, with one bar for the files, one for the current file, a
 * page count and a status line. A bar is set up by StartProgress, moved by ShowProgress once per
 * step and hidden by EndProgress. Cancel just raises g_bAbortRequested, which the running code has
 * to look at. ShowProgress lets pending events run, which is what allows that click to arrive
 * during a run.
 */
#include "program/preview/frmProgress.h"

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/DoEvents.h"
#include "platform/widgets/ElidedLabel.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

QPointer<frmProgress> frmProgress::s_instance;

frmProgress& frmProgress::Instance()
{
    // The pointer is set after the constructor has finished, so nothing the constructor calls may
    // use Instance(): it would build a second window.
    if (!s_instance)
        s_instance = new frmProgress;
    return *s_instance;
}

bool frmProgress::IsLoaded() { return !s_instance.isNull(); }

frmProgress::frmProgress()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(App().Title());

    imgApplicationNAme = new QLabel(this);
    imgApplicationNAme->setObjectName(QStringLiteral("imgApplicationNAme"));
    pbrSite = new QProgressBar(this);
    pbrSite->setObjectName(QStringLiteral("pbrSite"));
    lblFile = new platform::ElidedLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    pbrFile = new QProgressBar(this);
    pbrFile->setObjectName(QStringLiteral("pbrFile"));
    lblProgressPage = new QLabel(this);
    lblProgressPage->setObjectName(QStringLiteral("lblProgressPage"));
    cmdAbort = new QPushButton(QStringLiteral("Cancel"), this);
    cmdAbort->setObjectName(QStringLiteral("cmdAbort"));
    stMain = new QStatusBar(this);
    stMain->setObjectName(QStringLiteral("stMain"));
    stMain->setSizeGripEnabled(false);
    for (QProgressBar* bar : {pbrSite, pbrFile})
        bar->setTextVisible(false);

    auto* fields = new QFormLayout;
    const auto caption = [this](const char* name, const char* text) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    fields->addRow(caption("lblSiteCaption", "Files:"), pbrSite);
    fields->addRow(caption("lblFileCaption", "File:"), lblFile);
    fields->addRow(nullptr, pbrFile);
    fields->addRow(caption("lblPageCaption", "Page:"), lblProgressPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->addWidget(imgApplicationNAme, 0, Qt::AlignHCenter);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 6, 12, 6);
    body->addLayout(fields);
    body->addWidget(cmdAbort, 0, Qt::AlignRight);
    layout->addLayout(body);
    layout->addWidget(stMain);
    // The fixed size is used when centring, in Form_Load and in the preview window's resizeEvent.
    setFixedSize(420, 230);

    connect(cmdAbort, &QPushButton::clicked, this, &frmProgress::cmdAbort_Click);
    Form_Load();
}

// Centres the window by the preview's size alone: a preview 1728 wide puts it at (1728 - 420) / 2
// = 654. Without a preview window the position is left to the system.
void frmProgress::Form_Load()
{
    imgApplicationNAme->setPixmap(QPixmap(QStringLiteral(":/quillery/banner.png")));
    // The preview window stands at the screen's top left corner, so its size places this one.
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("frmPreview"))
            move((window->width() - width()) / 2, (window->height() - height()) / 2);
    raise();
    activateWindow();
}

void frmProgress::cmdAbort_Click() { g_bAbortRequested = true; }

void frmProgress::DisplayStatus(const QString& text)
{
    // A long source line ends in an ellipsis inside the bar's own margins rather than at the window's edge;
    // the bar spans the window, which keeps its size.
    constexpr int kMessageMargins = 18;
    // At a width of 420 the text may take 402 pixels before it is shortened.
    stMain->showMessage(stMain->fontMetrics().elidedText(text, Qt::ElideRight, width() - kMessageMargins));
}

void frmProgress::UpdateStatusPage(std::optional<qint32> NewPage)
{
    if (!g_vsPrinter)
        return;
    const qint32 page = NewPage.value_or(g_vsPrinter->PreviewPage());
    if (page == 0)
        return;
    lblProgressPage->setText(QString::number(page) + QStringLiteral(" of ") + QString::number(g_vsPrinter->PageCount()));
}

// Element 1 carries the file name; for other values Name is ignored and just the page count is
// refreshed.
void frmProgress::DisplayProgressStatus(qint32 ProgressElement, const QString& Name)
{
    if (ProgressElement == 1)
        lblFile->setText(Name);
    UpdateStatusPage();
}

// Maps 0 to the files bar and 1 to the current file's bar. Other numbers give nullptr, which the
// callers treat as nothing to draw.
QProgressBar* frmProgress::Component(qint32 ProgressComponent) const
{
    switch (ProgressComponent) {
    case 0: return pbrSite;
    case 1: return pbrFile;
    default: return nullptr;
    }
}

void frmProgress::StartProgress(qint32 ProgressComponent, qint32 MaxValue)
{
    QProgressBar* bar = Component(ProgressComponent);
    if (!bar)
        return;
    // The count starts at the bar's minimum. With MaxValue 5 the range is 1 to 6: the first
    // ShowProgress sets 1, the fifth sets 5, and a sixth would fill the bar.
    m_steps[ProgressComponent] = 1;
    bar->setMinimum(1);
    bar->setMaximum(1 + MaxValue);
    bar->setVisible(true);
    bar->setValue(1);
}

void frmProgress::ShowProgress(qint32 ProgressComponent)
{
    if (QProgressBar* bar = Component(ProgressComponent)) {
        // The value is shown first and counted up afterwards. QProgressBar ignores a value above
        // its maximum, so surplus calls leave the bar where it is.
        bar->setValue(m_steps[ProgressComponent]);
        ++m_steps[ProgressComponent];
    }
    // Runs for an unknown component too, so the window stays responsive whatever is reported.
    platform::DoEvents();
}

void frmProgress::EndProgress(qint32 ProgressComponent)
{
    if (QProgressBar* bar = Component(ProgressComponent))
        bar->setVisible(false);
}
