#include "VBScriptCorpus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace benchcorpus {

namespace {

QByteArray Procedure(int n)
{
    const QByteArray id = QByteArray::number(n);
    QByteArray p;
    p += "' ------------------------------------------------------------------\n";
    p += "' Procedure " + id + ": works through a list of items and reports on each of them.\n";
    p += "' ------------------------------------------------------------------\n";
    p += (n % 2 ? "Function Compute" : "Sub Handle") + id + "(ByVal items, ByRef total)\n";
    p += "Dim i, j, name, message\n";
    p += "total = &H" + QByteArray::number(n * 31 % 4096, 16).toUpper() + "\n";
    p += "For i = 0 To UBound(items)\n";
    p += "If IsNumeric(items(i)) Then\n";
    p += "total = total + CLng(items(i)) * " + id + " ' running sum of the numeric items\n";
    p += "ElseIf Len(items(i)) > 0 Then\n";
    p += "Select Case LCase(Left(items(i), 1))\n";
    p += "Case \"a\", \"e\", \"i\", \"o\", \"u\"\n";
    p += "name = \"vowel \"\"\" & items(i) & \"\"\" found at \" & CStr(i)\n";
    p += "Case Else\n";
    p += "name = \"consonant\"\n";
    p += "End Select\n";
    p += "Else\n";
    p += "REM an empty item counts as nothing at all\n";
    p += "End If\n";
    p += "Do While j < 3\n";
    p += "j = j + 1\n";
    p += "Loop\n";
    p += "Next\n";
    p += "message = \"Procedure " + id + " finished with a total of \" & total & \" after looking at every one of the \" & _\n";
    p += "    UBound(items) + 1 & \" items that it was given, some of which may have been numbers and some words\" & _\n";
    p += "    \" and some of which may have been empty, which is fine as long as the caller knows what it asked for\"\n";
    p += "With WScript\n";
    p += ".Echo message\n";
    p += "End With\n";
    p += (n % 2 ? "Compute" + id + " = total\nEnd Function\n" : QByteArray("End Sub\n"));
    p += "\n";
    return p;
}

} // namespace

QStringList WriteCorpus(const QString& folder, qint64 bytes, qint64 fileBytes)
{
    QDir().mkpath(folder);
    QStringList paths;
    int procedure = 0;
    for (qint64 written = 0, fileIndex = 1; written < bytes; ++fileIndex) {
        QByteArray text = "Option Explicit\n\n";
        while (text.size() < fileBytes && written + text.size() < bytes)
            text += Procedure(++procedure);
        const QString path = QDir(folder).filePath(QStringLiteral("source%1.vbs").arg(fileIndex, 4, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            break;
        file.write(text);
        written += text.size();
        paths << path;
    }
    return paths;
}

QString WriteJoined(const QStringList& paths, const QString& file)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile joined(file);
    if (!joined.open(QIODevice::WriteOnly))
        return {};
    for (const QString& path : paths) {
        QFile part(path);
        if (part.open(QIODevice::ReadOnly))
            joined.write(part.readAll());
    }
    return file;
}

QString WriteSelectCase(const QString& file, int cases)
{
    QDir().mkpath(QFileInfo(file).path());
    QByteArray text = "Option Explicit\n\nSub Dispatch(ByVal code, ByRef result)\nSelect Case code\n";
    for (int n = 0; n < cases; ++n)
        text += "Case " + QByteArray::number(n) + "\nresult = \"case " + QByteArray::number(n) + "\"\n";
    text += "Case Else\nresult = \"\"\nEnd Select\nEnd Sub\n";
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(text);
    return file;
}

QString WriteNestedIfs(const QString& file, int depth)
{
    QDir().mkpath(QFileInfo(file).path());
    const QByteArray text = QByteArray("If a Then\r\n").repeated(depth) + "b = 1\r\n" + QByteArray("End If\r\n").repeated(depth);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(text);
    return file;
}

QStringList SourcesIn(const QString& folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.vbs")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

} // namespace benchcorpus
