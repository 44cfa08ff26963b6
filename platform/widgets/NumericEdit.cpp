/*
 * Joins a line edit and two spin buttons into one field and turns their input into signals. Arrow
 * keys and buttons both end in ButtonHit, text changes in Change, and a loss of focus in Validate,
 * then LostFocus. An owner that writes a new text back through SetText gets another Change from
 * it.
 */
#include "platform/widgets/NumericEdit.h"

#include "platform/vb/VbConvert.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace platform {

namespace {

QToolButton* SpinButtonOf(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Pressing a button leaves the focus in the edit, so spinning sets off no Validate.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setFixedWidth(16);
    // The ignored height lets the two buttons share the edit's height instead of imposing their
    // own.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    return button;
}

} // namespace

NumericEdit::NumericEdit(int decimalPlaces, QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(SpinButtonOf(Qt::UpArrow, this)),
      m_down(SpinButtonOf(Qt::DownArrow, this)), m_decimalPlaces(decimalPlaces)
{
    m_edit->setObjectName(QStringLiteral("edit"));
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);

    auto* spin = new QVBoxLayout;
    spin->setContentsMargins(0, 0, 0, 0);
    spin->setSpacing(0);
    spin->addWidget(m_up);
    spin->addWidget(m_down);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_edit);
    row->addLayout(spin);

    connect(m_edit, &QLineEdit::textChanged, this, [this] { emit Change(); });
    connect(m_up, &QToolButton::clicked, this, [this] { emit ButtonHit(SpinUp, 0); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit ButtonHit(SpinDown, 0); });
}

QString NumericEdit::Text() const { return m_edit->text(); }

void NumericEdit::SetText(const QString& text) { m_edit->setText(text); }

bool NumericEdit::InvalidFlag() const
{
    const std::optional<double> number = ParseNumber(Text().trimmed());
    if (!number || !std::isfinite(*number))
        return true;
    // With no decimal places 2.5 is invalid, and so is anything beyond 2147483647 either way,
    // -2147483648 included. Min and Max play no part in the flag.
    if (m_decimalPlaces == 0)
        return *number != std::trunc(*number) || std::fabs(*number) > double(std::numeric_limits<qint32>::max());
    return false;
}

double NumericEdit::NumberOf(const QString& text) const
{
    // Unparsable text also gives 0; InvalidFlag tells it from a real 0.
    return ParseNumber(text.trimmed()).value_or(0);
}

QString NumericEdit::Format(double value) const
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The places are fixed, so with two of them 1.5 is written with a trailing zero.
    return locale.toString(value, 'f', m_decimalPlaces);
}

bool NumericEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                emit ButtonHit(key == Qt::Key_Up ? SpinUp : SpinDown, 0);
                // Consumed, so the edit does not handle the key as well.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Only a move to another control of the window counts: not a switch to another window, a
            // popup, or the window being disabled.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !m_edit->isEnabled())
                return QWidget::eventFilter(watched, event);
            // Slots get a reference to this local, so they must be connected directly and answer
            // before emit returns.
            bool cancel = false;
            emit Validate(cancel);
            if (cancel) {
                // The focus is already on its way out, so it is taken back from the event loop
                // once this event is done. With the edit as context object, the call is dropped if
                // the edit is destroyed first. Returning false still lets the edit handle its own
                // focus-out.
                QTimer::singleShot(0, m_edit, [edit = m_edit] { edit->setFocus(Qt::OtherFocusReason); });
                return false;
            }
            emit LostFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
