#pragma once
// The normalised text of a source file as the tokenizer reads it: a read position moves forward over the
// text instead of cutting its front off. It holds the whole text, or one line of it at a time (with its line
// end) together with whether more text follows that line, so that memory for the source does not grow with
// the file. The tokenizer never reads past a line end, so it reads a line as it would read the whole text.
// The text is as source reading gives it, every surrogate with its partner (SourceEncoding.h).

#include <QString>

class SourceText {
public:
    SourceText() = default;
    explicit SourceText(QString text) : m_text(std::move(text)) {}

    // The next line of the text after the one held; `moreFollows` tells whether text follows it.
    void Load(QString line, bool moreFollows)
    {
        m_text = std::move(line);
        m_position = 0;
        m_moreFollows = moreFollows;
    }

    // Nothing is left of the whole text.
    bool IsEmpty() const { return IsRead() && !m_moreFollows; }
    // Everything held has been read.
    bool IsRead() const { return m_position >= m_text.size(); }
    qsizetype Remaining() const { return m_text.size() - m_position; }
    qsizetype Position() const { return m_position; }
    const QString& Text() const { return m_text; }
    // The character at an offset from the read position; a NUL past what is held.
    QChar At(qsizetype offset) const
    {
        const qsizetype index = m_position + offset;
        return index < m_text.size() ? m_text[index] : QChar();
    }
    void Skip(qsizetype characters) { m_position = std::min(m_position + characters, m_text.size()); }
    QString Rest() const { return m_text.mid(m_position); }

private:
    QString m_text;
    qsizetype m_position = 0;
    bool m_moreFollows = false;
};
