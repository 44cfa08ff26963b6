#pragma once
// The token list of one source line, as the tokenizer makes it and the renderer prints it. Every token is a
// piece of the text the line was read from (but for the blank of a line-end pair, and the line end that the
// renderer adds behind a label), held as where it lies in that text: as a rule one byte, its length, since a
// token mostly starts where the one before it ends. The tokens of a line of many megabytes so fit beside it.
// Tokens are read in order from the first (reading them backwards costs a pass from the start each).

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

class LineTokens {
public:
    LineTokens() = default;
    // Tokens of pieces of `text` (shared, not copied).
    explicit LineTokens(const QString& text) : m_text(text) {}

    qsizetype size() const { return m_count > 0 ? m_count : m_empty; }
    bool isEmpty() const { return size() == 0; }
    // The token's text, while the list lives.
    QStringView View(qsizetype index) const;
    QString At(qsizetype index) const;
    // The tokens' texts one after another without the character `leftOut`, with room for `extra` more.
    QString Joined(QChar leftOut, qsizetype extra) const;

    // A token of the text from `start`, which is not before the end of the token before it.
    void AppendPiece(qsizetype start, qsizetype length);
    // A blank that stands for nothing in the text: the first of a line-end pair.
    void AppendBlank();
    // A line end that stands for nothing in the text.
    void AppendLineEnd();
    // No token was made: the list holds so many empty tokens instead.
    void MakeEmpty(qsizetype count);
    void Clear();
    void RemoveFirst(qsizetype count);

private:
    // Where reading the codes has come: the code of token `Index` starts at `Code`, and the token before it
    // ended in the text at `End`.
    struct Cursor {
        qsizetype Index = 0;
        size_t Code = 0;
        qsizetype End = 0;
    };
    // The token under the cursor, the cursor moved past it.
    QStringView Next(Cursor& cursor) const;
    void AppendNumber(quint64 value);
    quint64 ReadNumber(size_t& code) const;

    QString m_text;
    std::vector<quint8> m_codes;
    qsizetype m_count = 0;
    qsizetype m_empty = 0;
    qsizetype m_end = 0;         // where the last token appended ended in the text
    Cursor m_origin;             // the first token's code
    mutable Cursor m_cursor;     // the token read next, so that reading in order costs no search
};
