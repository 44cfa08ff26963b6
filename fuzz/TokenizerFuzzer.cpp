// The tokenizer over a whole source file's text, statement by statement as the renderer asks for them.

#include "FuzzEnvironment.h"

#include "program/common/Globals.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/SourceFileText.h"
#include "program/engine/clsCodeProcessor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::PrepareProcess();
    fuzzing::ForgetUiCalls();
    g_objRegExp = std::make_unique<RegExpObject>();
    QString text = DecodeSourceBytes(fuzzing::Bytes(data, size));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));

    SourceText source(text);
    QString lineEnd(QLatin1Char('\r'));
    while (!source.IsEmpty()) {
        const qsizetype before = source.Position();
        const QStringList tokens = clsCodeProcessor::Instance().ParseVBScriptStatement(source, lineEnd);
        if (source.Position() == before)
            fuzzing::Fail(QStringLiteral("a statement read nothing at ") + QString::number(before));
    }
    g_objRegExp.reset();
    fuzzing::RequireNoReport();
    return 0;
}
