// The tokenizer over a source file's text, statement by statement as the renderer asks for them: over the text
// decoded whole, and over the file read a line at a time, which must give the same tokens.

#include "FuzzEnvironment.h"

#include "program/common/Globals.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/SourceFileText.h"
#include "program/engine/SourceLines.h"
#include "program/engine/clsCodeProcessor.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr qint32 kTabSize = 4;

QStringList Texts(const LineTokens& tokens)
{
    QStringList texts;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        texts << tokens.At(i);
    return texts;
}

// Every statement's tokens, joined by a mark no token holds; `next` gives the text to read on, null at the end.
template <class Next>
QStringList Tokenize(Next next)
{
    QStringList statements;
    QString lineEnd(QLatin1Char('\r'));
    while (SourceText* current = next()) {
        const qsizetype before = current->Position();
        statements << Texts(clsCodeProcessor::Instance().ParseVBScriptStatement(*current, lineEnd)).join(QChar(0));
        if (current->Position() == before)
            fuzzing::Fail(QStringLiteral("a statement read nothing at ") + QString::number(before));
    }
    return statements;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::PrepareProcess();
    fuzzing::ForgetUiCalls();
    g_objRegExp = std::make_unique<RegExpObject>();
    const QByteArray bytes = fuzzing::Bytes(data, size);

    QString text = DecodeSourceBytes(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    SourceText whole(ExpandTabs(text, kTabSize));
    const QStringList fromWhole = Tokenize([&]() { return whole.IsEmpty() ? nullptr : &whole; });

    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.vbs"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fuzzing::Fail(QStringLiteral("cannot write ") + path);
    file.close();
    SourceFileLines lines(path, kTabSize);
    const QStringList fromLines = Tokenize([&]() { return lines.AtEnd() ? nullptr : &lines.Text(); });
    if (fromLines != fromWhole)
        fuzzing::Fail(QStringLiteral("read a line at a time, the file tokenizes otherwise than whole"));

    g_objRegExp.reset();
    fuzzing::RequireNoReport();
    return 0;
}
