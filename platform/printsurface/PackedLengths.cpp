#include "platform/printsurface/PackedLengths.h"

#include <bit>

namespace platform {

namespace {

// Packed lengths that are not floats: quiet NaNs whose low bits index the exact values.
constexpr quint32 kExactTag = 0x7FC00000;
constexpr quint32 kExactIndexMask = 0x003FFFFF;

} // namespace

PackedLengths::Packed PackedLengths::Pack(double twips)
{
    const float single = float(twips);
    if (double(single) == twips)
        return std::bit_cast<quint32>(single);
    // Past the indexes a packed length can hold (millions on one page) the nearest float has to do.
    if (m_exact.size() > kExactIndexMask)
        return std::bit_cast<quint32>(single);
    m_exact.push_back(twips);
    return kExactTag | quint32(m_exact.size() - 1);
}

double PackedLengths::Unpack(Packed packed) const
{
    if ((packed & kExactTag) == kExactTag)
        return m_exact[packed & kExactIndexMask];
    return double(std::bit_cast<float>(packed));
}

void PackedLengths::Squeeze()
{
    if (m_exact.capacity() > m_exact.size())
        m_exact.shrink_to_fit();
}

} // namespace platform
