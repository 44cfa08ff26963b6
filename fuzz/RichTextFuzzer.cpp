// Rich text flowed onto a print surface (TextRTF): fonts, sizes, colours, line breaking and new pages.

#include "FuzzEnvironment.h"

#include "platform/printsurface/PrintSurface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::PrepareProcess();
    static platform::PrintSurface* const surface = [] {
        static platform::PrintSurface made;
        made.SetPreview(true);
        made.SetPaperSize(platform::kPaperLetter);
        made.SetFontName(QStringLiteral("Courier New"));
        made.SetFontSize(10);
        return &made;
    }();
    surface->StartDoc();
    surface->TextRTF(QString::fromLatin1(fuzzing::Bytes(data, size)));
    surface->EndDoc();
    return 0;
}
