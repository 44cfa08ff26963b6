/*
 * Manages the room ByteAppender writes into: Start makes it, Grow enlarges it, and Take cuts it to
 * the bytes used and gives it away.
 */
#include "platform/printsurface/ByteAppender.h"

#include <algorithm>
#include <utility>

namespace platform {

void ByteAppender::Start(qsizetype expected)
{
    m_bytes = QByteArray(std::max<qsizetype>(expected, 256), Qt::Uninitialized);
    m_data = m_bytes.data();
    m_capacity = m_bytes.size();
    m_used = 0;
}

QByteArray ByteAppender::Take()
{
    m_bytes.truncate(m_used);
    m_data = nullptr;
    m_capacity = m_used = 0;
    return std::exchange(m_bytes, QByteArray());
}

void ByteAppender::Grow(qsizetype bytes)
{
    // With 256 bytes of room, 250 used and 1000 wanted, this gives 1250; small appends double the
    // room instead.
    m_capacity = std::max({m_capacity * 2, m_used + bytes, qsizetype(256)});
    m_bytes.resize(m_capacity);
    m_data = m_bytes.data();
}

} // namespace platform
