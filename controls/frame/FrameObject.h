/*
 * Offers the Frame widget to COM callers by sending each property call through the inherited Get
 * or Put with a pointer to the matching Frame member. It keeps no state and checks no values of
 * its own.
 */
#pragma once
// The caption frame as a COM control: _Frame over the Frame widget.

#include "controls/frame/Frame.h"
#include "controls/shared/ControlObject.h"

namespace bwFrame {

// The overrides are noexcept while some Frame members throw VbError, as SetAlignment does for 3,
// so Get and Put must not let an exception out.
class FrameObject : public controls::ControlObject<Frame, _Frame> {
public:
    FrameObject() : ControlObject(QStringLiteral("Frame")) {}

    HRESULT get_Alignment(qint16* value) noexcept override { return Get(value, &Frame::Alignment); }
    HRESULT put_Alignment(qint16 value) noexcept override { return Put(&Frame::SetAlignment, value); }
    HRESULT get_Caption(QString* value) noexcept override { return Get(value, &Frame::Caption); }
    HRESULT put_Caption(const QString& value) noexcept override { return Put(&Frame::SetCaption, value); }
    HRESULT get_Font(QFont* value) noexcept override { return Get(value, &Frame::Font); }
    HRESULT putref_Font(const QFont& value) noexcept override { return Put(&Frame::SetFont, value); }
    HRESULT get_BottomLineVisible(bool* value) noexcept override { return Get(value, &Frame::BottomLineVisible); }
    HRESULT put_BottomLineVisible(bool value) noexcept override { return Put(&Frame::SetBottomLineVisible, value); }
};

} // namespace bwFrame
