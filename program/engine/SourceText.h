#pragma once
// The normalised text of one source file as the tokenizer reads it: a read position moves forward over
// the text instead of cutting its front off, so reading a file costs time in proportion to its length.
// The text is as source reading gives it, every surrogate with its partner (SourceFileText.h).

#include <QString>

class SourceText {
public:
    SourceText() = default;
    explicit SourceText(QString text) : m_text(std::move(text)) {}

    bool IsEmpty() const { return m_position >= m_text.size(); }
    qsizetype Remaining() const { return m_text.size() - m_position; }
    qsizetype Position() const { return m_position; }
    const QString& Text() const { return m_text; }
    // The character at an offset from the read position; a NUL past the end.
    QChar At(qsizetype offset) const
    {
        const qsizetype index = m_position + offset;
        return index < m_text.size() ? m_text[index] : QChar();
    }
    void Skip(qsizetype characters) { m_position = std::min(m_position + characters, m_text.size()); }
    QString Take(qsizetype characters)
    {
        const QString taken = m_text.mid(m_position, characters);
        Skip(characters);
        return taken;
    }
    QString Rest() const { return m_text.mid(m_position); }

private:
    QString m_text;
    qsizetype m_position = 0;
};
