/*
 * Runs the life of a preference dialog around two copies of the settings: one as they were when
 * editing began, and a draft that the controls change and the sample draws with. Displaying a
 * hidden dialog takes fresh copies, while displaying an open one keeps its edits. The difference
 * between the copies is what OK hands to g_Options. BindCommonControls has to run before the other
 * steps, since it creates the surface and sets the control pointers they use.
 */
#include "program/preferences/PreferenceDialog.h"

#include "program/common/Application.h"
#include "program/common/Traced.h"
#include "program/common/basCommonRoutines.h"
#include "program/engine/DrawingTurns.h"
#include "program/preferences/CaptionRoom.h"
#include "program/preferences/SamplePreview.h"
#include "program/preferences/clsTabOrder.h"
#include "program/settings/clsOptions.h"

#include "platform/printsurface/PreviewWidget.h"
#include "platform/printsurface/PrintSurface.h"
#include "platform/ui/UiServices.h"
#include "platform/widgets/TabDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace preferences {

PreferenceDialog::PreferenceDialog(const QString& module, QWidget* parent)
    : QDialog(parent), m_module(module)
{
    // The draft exists before a derived constructor runs, so that constructor can fill its
    // controls from it. m_draftInUse starts as true for the same reason: the first Display finds
    // the draft already shown.
    TakeDraft();
}

void PreferenceDialog::TakeDraft()
{
    m_stored = g_Options.Copy();
    m_draft = g_Options.Copy();
}

void PreferenceDialog::BindCommonControls(const CommonControls& controls)
{
    cmbDevice = controls.cmbDevice;
    // Shown while the list holds no printer; it is no entry, so it is never stored as one.
    cmbDevice->setPlaceholderText(QStringLiteral("No printer installed"));
    cmdOk = controls.cmdOk;
    cmdCancel = controls.cmdCancel;
    m_tabControl = controls.tabControl;

    // The dialog is the surface's parent and deletes it. The view refers to the surface, so the
    // surface is created first.
    Vp = new platform::PrintSurface(this);
    Vp->setObjectName(QStringLiteral("Vp"));
    // The sample shows its whole page (header, footer, columns, border) unless the user zooms.
    Vp->SetZoomMode(platform::zmWholePage);
    VpView = new platform::PreviewWidget(*Vp, controls.surfacePlace);
    VpView->setObjectName(QStringLiteral("Vp"));
    auto* layout = new QVBoxLayout(controls.surfacePlace);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(VpView);
    GiveCaptionsRoom(*this, *m_tabControl, *controls.surfacePlace->parentWidget(), *cmdOk->parentWidget());

    connect(cmbDevice, &QComboBox::currentIndexChanged, this, [this] { cmbDevice_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(Vp, &platform::PrintSurface::Error, this, [this] { Vp_Error(); });
}

void PreferenceDialog::Display()
{
    if (!m_draftInUse) {
        TakeDraft();
        // Filling the controls fires their change handlers; the flag keeps cmbDevice_Click from
        // storing and UpdatePreview from drawing meanwhile.
        mbLoading = true;
        ShowDraft();
        mbLoading = false;
        ConfigureTabOrder();
        m_draftInUse = true;
    }
    show();
    raise();
    activateWindow();
}

void PreferenceDialog::SetDevice(QString& printerName)
{
    if (printerName.isEmpty())
        printerName = Vp->Device();
    basCommonRoutines::PositionItemInControl(*cmbDevice, printerName);
}

void PreferenceDialog::LoadingStage(Tracer* loading, const QString& text)
{
    if (loading)
        loading->Stage(text);
}

void PreferenceDialog::UpdatePreview()
{
    if (mbLoading)
        return;
    // The lambda reads m_draft when it runs, so a sample that had to wait is drawn with the edits
    // made up to then.
    drawingturns::Run(this, [this] {
        Traced(m_module, QStringLiteral("UpdatePreview"), [&](Tracer&) { RenderSample(*Vp, m_draft); });
    });
}

void PreferenceDialog::cmbDevice_Click()
{
    if (mbLoading)
        return;
    Traced(m_module, QStringLiteral("cmbDevice_Click"), [&](Tracer&) {
        m_draft.Device = cmbDevice->currentText();
        DeviceChanged();
        UpdatePreview();
    });
}

void PreferenceDialog::cmdOk_Click()
{
    Traced(m_module, QStringLiteral("cmdOk_Click"), [&](Tracer& trace) {
        // This leaves the traced body alone: the dialog stays open and the draft keeps its edits.
        if (!DraftCanBeStored())
            return;
        trace.Stage(QStringLiteral("Calling SaveOptions"));
        // The changes go into g_Options before it is saved, and hiding comes last, so an exception
        // while saving skips Hide and leaves the draft in use.
        g_Options.TakeChanges(m_stored, m_draft);
        g_Options.SaveOptions();
        Hide();
    });
}

void PreferenceDialog::cmdCancel_Click()
{
    Traced(m_module, QStringLiteral("cmdCancel_Click"), [&](Tracer&) { Hide(); });
}

void PreferenceDialog::Hide()
{
    hide();
    m_draftInUse = false;
    // Forgetting the last error lets the next showing report the same one again.
    m_errorTold = 0;
}

void PreferenceDialog::Vp_Error()
{
    // Closing the box activates the dialog again, which redraws the sample: the same error again must not
    // bring the same box back.
    const int code = Vp->ErrorCode();
    const QString message = QString::fromLatin1(SurfaceErrorMessage(code));
    if (message.isEmpty() || code == m_errorTold)
        return;
    // Noted before the box opens, because the redraw that follows its closing can raise the error
    // again. One code is remembered, so errors 1, 3, 1 bring three boxes but 1, 1 brings one.
    m_errorTold = code;
    platform::Ui().MsgBox(message, platform::vbOKOnly, App().Title(), this);
}

void PreferenceDialog::ConfigureTabOrder()
{
    Traced(m_module, QStringLiteral("ConfigureTabOrder"), [&](Tracer&) {
        const QList<QWidget*> common{cmbDevice, VpView, cmdOk, cmdCancel, m_tabControl};
        for (QWidget* control : common)
            control->setEnabled(true);
        clsTabOrder order;
        // The page's controls go in ahead of the common ones, so the focus lands on the page when
        // it has controls.
        for (QWidget* control : TabPageControls(m_tabControl->Tab()))
            order.Add(*control);
        for (QWidget* control : common)
            order.Add(*control);
        order.SetTabOrder();
    });
}

bool PreferenceDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

} // namespace preferences
