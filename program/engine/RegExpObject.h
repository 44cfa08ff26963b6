#pragma once
// The per-file regular-expression object of the engine: first match only, case ignored. Compiled patterns
// are kept for the whole process (the engine's patterns are fixed), so setting a pattern again, per token
// or in the next file, costs a lookup, not a compilation.

#include <QRegularExpression>
#include <QString>
#include <memory>

class RegExpObject {
public:
    struct Match {
        bool Found = false;
        qsizetype FirstIndex = -1;  // from the start of the text, not from the search start
        qsizetype Length = 0;
    };

    void SetPattern(const QString& pattern);
    const QString& Pattern() const { return m_pattern; }
    // The first match at or after `from`; "^" stands for `from`.
    Match Execute(const QString& text, qsizetype from = 0) const;
    bool Test(const QString& text) const { return Execute(text).Found; }

private:
    QString m_pattern;
    const QRegularExpression* m_current = nullptr;
};

// Created by the job driver for each source file and released at its end.
extern std::unique_ptr<RegExpObject> g_objRegExp;
