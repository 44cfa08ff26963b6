#pragma once
// The lines of a source text as the line driver hands them to the tokenizer, prepared in one pass a line at a
// time: decoded, line ends (CR LF, LF, CR) reduced to the carriage return, every tab replaced by so many
// blanks. Only the line being read is held, so memory grows with the longest line, not with the file.

#include "program/engine/SourceEncoding.h"
#include "program/engine/SourceFile.h"
#include "program/engine/SourceText.h"

#include <QByteArray>
#include <QString>

class SourceLines {
public:
    virtual ~SourceLines() = default;

    // What the tokenizer reads next: the line being read, or the next line once that one has been read
    // (empty at the end of the text).
    SourceText& Text();
    bool AtEnd() { return Text().IsEmpty(); }
    // How far reading has come, against how far there is to go, in the source's own units (bytes of a file).
    virtual qint64 Size() const = 0;
    virtual qint64 Consumed() const = 0;

protected:
    explicit SourceLines(qint32 tabSize) : m_tabSize(tabSize) {}
    // The next line, with its line end when it has one; false when no text is left.
    virtual bool NextLine(QString& line) = 0;
    // The line held and the line read ahead of it, as Text() left them.
    const SourceText& Held() const { return m_text; }
    const QString& ReadAhead() const { return m_next; }
    qint32 TabSize() const { return m_tabSize; }

private:
    // The next line that has text once its tabs are replaced (a last line of tabs may have none); empty at
    // the end. Read one line ahead, so that the line held knows whether text follows it.
    QString PrepareLine();

    qint32 m_tabSize;
    SourceText m_text;
    QString m_next;
    bool m_started = false;
};

// Every tab of a line as so many blanks, in one pass.
QString ExpandTabs(QString line, qint32 tabSize);

// The lines of a text already decoded, its line ends already carriage returns.
class TextLines final : public SourceLines {
public:
    TextLines(QString text, qint32 tabSize) : SourceLines(tabSize), m_source(std::move(text)) {}
    qint64 Size() const override { return m_source.size(); }
    qint64 Consumed() const override { return m_position; }
    // The text not read yet, tabs replaced.
    QString Rest() const;

private:
    bool NextLine(QString& line) override;

    QString m_source;
    qsizetype m_position = 0;
};

// The lines of a source file, read and decoded a piece at a time (SourceEncoding.h). The file is opened
// once; its encoding is told by its head, and whether text without a mark is UTF-8 is checked (not decoded)
// over the rest of the file only when the first byte outside ASCII comes.
class SourceFileLines final : public SourceLines {
public:
    // Raises as SourceFile does when the file cannot be opened.
    SourceFileLines(const QString& path, qint32 tabSize, QString* whyNot = nullptr);
    qint64 Size() const override { return m_file.Size(); }
    qint64 Consumed() const override { return m_consumed; }
    // Why reading stopped before the end of the file; empty when it did not.
    const QString& Failure() const { return m_failure; }
    // Read to its end, the file was not the size it had when opened: it ended before it, or had grown past
    // it. The lines read are what the file held where they were read.
    bool Changed() const { return m_changed; }

private:
    bool NextLine(QString& line) override;
    // Reads on behind the bytes held; false at the end of the file.
    bool Fill();
    // Lets go of the bytes handed out.
    void KeepUnread();
    // The end of the next piece among the bytes held, or -1 when more bytes must be read to tell it.
    qsizetype PieceEnd();
    qsizetype EightBitPieceEnd();
    qsizetype Utf16PieceEnd();
    // UTF-8 or Windows-1252, decided over the bytes from here to the end of the file.
    void Settle();

    SourceFile m_file;
    QByteArray m_bytes;        // read and not yet handed out from m_start on
    qsizetype m_start = 0;
    qsizetype m_scanned = 0;   // no line end before this among the bytes held
    qint64 m_fileRead = 0;     // bytes read from the file
    bool m_endOfFile = false;
    SourceDecoder m_decoder{SourceEncoding::Unsettled};
    qint64 m_consumed = 0;
    QString m_failure;
    bool m_changed = false;
};
