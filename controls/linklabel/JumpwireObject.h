/*
 * Adapts the widget to COM in both directions. Property calls go through Get and Put of
 * ControlObject, which check that the widget exists and turn the outcome into an HRESULT. Events
 * come back because the object advises itself as a sink of its own widget and fires each event on
 * to the host's sinks. The host must create the control window before it uses a property.
 */
#pragma once
// The link label as a COM control: _Jumpwire over the Jumpwire widget, its events fired to the sinks.

#include "controls/linklabel/Jumpwire.h"
#include "controls/shared/ControlObject.h"

namespace JumpwireKit {

// JumpwireEvents is a private base, so outside code cannot treat the object as a sink; only the
// object itself can pass this to Advise.
class JumpwireObject : public controls::ControlObject<Jumpwire, _Jumpwire>, private JumpwireEvents {
public:
    JumpwireObject();
    ~JumpwireObject() override;

    // A null pointer gives E_POINTER; a window not yet made, or already destroyed, gives
    // E_UNEXPECTED.
    HRESULT get_BackColor(OLE_COLOR* value) noexcept override { return Get(value, &Jumpwire::BackColor); }
    HRESULT put_BackColor(OLE_COLOR value) noexcept override { return Put(&Jumpwire::SetBackColor, value); }
    HRESULT get_BackStyle(BackStyles* value) noexcept override { return Get(value, &Jumpwire::BackStyle); }
    // No range check happens here: a host that passes 7 has 7 handed to SetBackStyle.
    HRESULT put_BackStyle(BackStyles value) noexcept override { return Put(&Jumpwire::SetBackStyle, qint32(value)); }
    HRESULT get_Caption(QString* value) noexcept override { return Get(value, &Jumpwire::Caption); }
    HRESULT put_Caption(const QString& value) noexcept override { return Put(&Jumpwire::SetCaption, value); }
    HRESULT get_ForeColor(OLE_COLOR* value) noexcept override { return Get(value, &Jumpwire::ForeColor); }
    HRESULT put_ForeColor(OLE_COLOR value) noexcept override { return Put(&Jumpwire::SetForeColor, value); }
    HRESULT get_Enabled(bool* value) noexcept override { return Get(value, &Jumpwire::Enabled); }
    HRESULT put_Enabled(bool value) noexcept override { return Put(&Jumpwire::SetEnabled, value); }
    HRESULT get_Font(QFont* value) noexcept override { return Get(value, &Jumpwire::Font); }
    // Despite the putref form, the font goes to the same kind of setter as a plain put.
    HRESULT putref_Font(const QFont& value) noexcept override { return Put(&Jumpwire::SetFont, value); }
    HRESULT get_Hover(bool* value) noexcept override { return Get(value, &Jumpwire::Hover); }
    HRESULT put_Hover(bool value) noexcept override { return Put(&Jumpwire::SetHover, value); }
    HRESULT get_LinkColor(OLE_COLOR* value) noexcept override { return Get(value, &Jumpwire::LinkColor); }
    HRESULT put_LinkColor(OLE_COLOR value) noexcept override { return Put(&Jumpwire::SetLinkColor, value); }
    HRESULT putref_Picture(const QPixmap& value) noexcept override { return Put(&Jumpwire::SetPicture, value); }
    HRESULT get_Picture(QPixmap* value) noexcept override { return Get(value, &Jumpwire::Picture); }
    HRESULT get_Style(Styles* value) noexcept override { return Get(value, &Jumpwire::Style); }
    HRESULT put_Style(Styles value) noexcept override { return Put(&Jumpwire::SetStyle, qint32(value)); }
    HRESULT get_URL(QString* value) noexcept override { return Get(value, &Jumpwire::URL); }
    HRESULT put_URL(const QString& value) noexcept override { return Put(&Jumpwire::SetURL, value); }
    HRESULT get_ScaleHeight(qint32* value) noexcept override { return Get(value, &Jumpwire::ScaleHeight); }
    HRESULT get_ScaleWidth(qint32* value) noexcept override { return Get(value, &Jumpwire::ScaleWidth); }
    // Shares its name with the event handler below; the parameters tell the jump request from the
    // event.
    HRESULT HyperJump(const QString& URL, qint32* result) noexcept override;
    HRESULT Refresh() noexcept override;

private:
    // Called after the widget's constructor and SetSite, so events raised during construction
    // reach no sink.
    void Connect(Jumpwire& widget) override;

    // Private here, yet the widget can still call it, because it calls through a JumpwireEvents
    // pointer.
    void Click() override;
    void HyperJump(bool& Cancel) override;
    void Change() override;
    void Resize() override;
};

} // namespace JumpwireKit
