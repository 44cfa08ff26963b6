/*
 * Passes each write on to the side file and keeps the first error instead of throwing it through
 * Qt's writers; later writes are then refused, and Complete or Commit raises it.
 */
#include "platform/printsurface/export/SideFileDevice.h"

namespace platform::exports {

SideFileDevice::SideFileDevice(const QString& target) : m_file(target)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

void SideFileDevice::Complete()
{
    if (m_failure)
        throw *m_failure;
    m_file.Complete();
}

void SideFileDevice::Commit()
{
    Complete();
    m_file.PutInPlace();
}

qint64 SideFileDevice::writeData(const char* data, qint64 size)
{
    if (m_failure)
        return -1;
    try {
        m_file.Append(QByteArrayView(data, size));
        return size;
    } catch (const VbError& error) {
        m_failure = error;
        setErrorString(error.Description);
        return -1;
    }
}

} // namespace platform::exports
