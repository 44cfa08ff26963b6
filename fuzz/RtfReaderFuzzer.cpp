// The rich-text reader over any text, as a cover sheet's file hands it over.

#include "FuzzEnvironment.h"

#include "platform/printsurface/rtf/RtfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const platform::rtf::Document document = platform::rtf::ReadRtf(QString::fromLatin1(fuzzing::Bytes(data, size)));
    (void)document.PlainText();
    return 0;
}
