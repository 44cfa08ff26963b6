#pragma once
// Identities of the probe control library built for these tests.

#include "platform/com/Guid.h"

#include <QString>

inline constexpr platform::com::GUID kLibIdProbe{0xCEFC8BFE, 0x4107, 0x4D69, {0xA1, 0x96, 0x84, 0x77, 0x2D, 0x34, 0xB7, 0xCA}};
inline constexpr platform::com::CLSID kClsidProbe{0xCEFC8BFF, 0x4107, 0x4D69, {0xA1, 0x96, 0x84, 0x77, 0x2D, 0x34, 0xB7, 0xCA}};
inline const QString kProbeProgId = QStringLiteral("ComProbe.Probe");
inline constexpr qint32 kProbeBeforeClick = 1;
inline constexpr qint32 kProbeClick = 2;
