/*
 * Declares a widget that keeps its look and its address as properties and raises its events to
 * advised sinks. Hosts reach it in two ways: JumpwireObject calls the accessors directly, and
 * ControlObject::Invoke finds the Q_PROPERTY entries by name, so a property needs both to be fully
 * reachable. The site comes first, then InitProperties or ReadProperties, then normal use. Sinks
 * are held as bare pointers and are not owned.
 */
#pragma once
// The link label: a caption or a picture that opens its address when clicked, with a hover highlight.

#include "controls/linklabel/JumpwireKit.h"
#include "controls/shared/ControlSite.h"
#include "platform/com/PropertyBag.h"
#include "platform/vb/OleColor.h"

#include <QList>
#include <QPixmap>
#include <QWidget>

class QLabel;

namespace JumpwireKit {

// The events of the control, raised to every advised sink.
class JumpwireEvents {
public:
    virtual ~JumpwireEvents() = default;
    // The empty bodies let a sink override just the events it cares about.
    virtual void Click() {}
    // Setting Cancel stops the address from being opened.
    virtual void HyperJump(bool& Cancel) { Q_UNUSED(Cancel); }
    virtual void Change() {}
    virtual void Resize() {}
};

// The site is set before the properties are applied.
class Jumpwire : public QWidget, public controls::SiteClient {
    Q_OBJECT
    Q_PROPERTY(uint BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE SetBackStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(uint ForeColor READ ForeColor WRITE SetForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(bool Hover READ Hover WRITE SetHover)
    Q_PROPERTY(uint LinkColor READ LinkColor WRITE SetLinkColor)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(int Style READ Style WRITE SetStyle)
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
    Q_PROPERTY(int ScaleHeight READ ScaleHeight)
    Q_PROPERTY(int ScaleWidth READ ScaleWidth)

public:
    explicit Jumpwire(QWidget* parent = nullptr);

    // The sink must stay alive until Unadvise is called for it; JumpwireObject does that in its
    // destructor.
    void Advise(JumpwireEvents* sink);
    void Unadvise(JumpwireEvents* sink);

    // ControlObject sets the site while creating the window and refuses this call before then, so
    // ambient values can be asked for here.
    void InitProperties();
    void ReadProperties(const platform::com::PropertyBag& bag);
    void WriteProperties(platform::com::PropertyBag& bag) const;

    platform::OleColor BackColor() const { return m_backColor; }
    void SetBackColor(platform::OleColor value);
    qint32 BackStyle() const { return m_backStyle; }
    void SetBackStyle(qint32 value);
    // Unlike the address, the caption has no field of its own in this class.
    QString Caption() const;
    void SetCaption(const QString& value);
    platform::OleColor ForeColor() const { return m_foreColor; }
    void SetForeColor(platform::OleColor value);
    // Uses the widget's own state, so it also reads False while a parent widget is disabled.
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool value);
    QFont Font() const;
    void SetFont(const QFont& value);
    bool Hover() const { return m_hover; }
    void SetHover(bool value);
    platform::OleColor LinkColor() const { return m_linkColor; }
    void SetLinkColor(platform::OleColor value);
    // A null pixmap is "nothing".
    QPixmap Picture() const { return m_picture; }
    void SetPicture(const QPixmap& value);
    qint32 Style() const { return m_style; }
    void SetStyle(qint32 value);
    QString URL() const { return m_url; }
    void SetURL(const QString& value);
    // The inner size in twips, as whole numbers.
    qint32 ScaleHeight() const;
    // Neither size has a WRITE accessor, so a late-bound put to one ends in error 438 in
    // ControlObject::Invoke.
    qint32 ScaleWidth() const;

    // A method, not a Q_PROPERTY, so hosts call it through _Jumpwire and not by name.
    qint32 HyperJump(const QString& URL);
    void Refresh();

    // These three getters are for C++ callers; they appear neither as Q_PROPERTYs nor in
    // _Jumpwire.
    QPixmap DefaultPicture() const { return m_defaultPicture; }
    bool MouseOver() const { return m_mouseOver; }
    bool Updating() const { return m_updating; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetLabelText(const QString& text);
    void SetLabelColor(const QColor& color);
    void ShowPicture();
    void AdjustSize();
    void ClickLink();
    // Has no body here, so it can be used only where its definition is visible.
    template <typename Raise> void RaiseEvent(Raise raise);
    bool RaiseHyperJump();

    QLabel* m_label;
    QLabel* m_image;
    QList<JumpwireEvents*> m_sinks;

    platform::OleColor m_backColor;
    platform::OleColor m_foreColor;
    platform::OleColor m_linkColor;
    qint32 m_backStyle = Opaque;
    bool m_hover = true;
    qint32 m_style = Standard;
    QPixmap m_picture;
    QPixmap m_defaultPicture;
    QString m_url;
    bool m_updating = false;
    bool m_mouseOver = false;
    bool m_pressed = false;
};

} // namespace JumpwireKit
