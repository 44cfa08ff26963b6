// The `.reg` reader and writer: whatever the reader takes, also what it keeps of a damaged text, the writer
// writes so that it reads back the same.

#include "FuzzEnvironment.h"

#include "platform/registry/RegFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace platform::registry;
    const QString root = QStringLiteral("HKEY_CURRENT_USER");
    RegistryKey read;
    ReadRegText(fuzzing::Bytes(data, size), root, &read);
    const QByteArray written = WriteRegText(root, read);
    RegistryKey reread;
    if (!ReadRegText(written, root, &reread))
        fuzzing::Fail(QStringLiteral("the written text does not read back:\n") + QString::fromUtf8(written));
    if (WriteRegText(root, reread) != written)
        fuzzing::Fail(QStringLiteral("the text read back differs:\n") + QString::fromUtf8(written));
    return 0;
}
