#pragma once
// The automation runtime's error object as other libraries read it: the pending error's number,
// description and source (Number 0: no error pending).

#include "platform/com/Unknown.h"

namespace platform::com {

struct ErrObject : IUnknown {
    static constexpr IID iid{0xA4C466B8, 0x499F, 0x101B, {0xBB, 0x78, 0x00, 0xAA, 0x00, 0x38, 0x3C, 0xBB}};
    using BaseInterface = IUnknown;

    virtual HRESULT get_Number(qint32* value) noexcept = 0;
    virtual HRESULT get_Description(QString* value) noexcept = 0;
    virtual HRESULT get_Source(QString* value) noexcept = 0;
};

} // namespace platform::com
