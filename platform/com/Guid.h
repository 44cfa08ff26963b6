#pragma once
// Class, interface and library identifiers: 128-bit values written "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".

#include <QString>
#include <QtGlobal>
#include <compare>
#include <optional>

namespace platform::com {

struct GUID {
    quint32 Data1 = 0;
    quint16 Data2 = 0;
    quint16 Data3 = 0;
    quint8 Data4[8] = {};

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
    friend constexpr std::strong_ordering operator<=>(const GUID&, const GUID&) = default;

    // Upper-case hex in braces, as the registry stores it.
    QString ToString() const;
    // Accepts the braced or bare form in any case, with surrounding blanks; nothing on anything else.
    static std::optional<GUID> Parse(const QString& text);
};

using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL{};

} // namespace platform::com
