#pragma once
// The per-file regular-expression object of the engine: first match only, case ignored. Compiled patterns
// are kept for the whole process (the engine's patterns are fixed), so setting a pattern again, per token
// or in the next file, costs a lookup, not a compilation.

#include <QRegularExpression>
#include <QString>
#include <QStringView>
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
    // The first match. The text must be well-formed UTF-16, as source reading makes all engine text
    // (no surrogate without its partner): the matcher does not check it.
    Match Execute(QStringView text) const;
    bool Test(QStringView text) const { return Execute(text).Found; }

private:
    QString m_pattern;
    const QRegularExpression* m_current = nullptr;
};

// Created by the job driver for each source file and released at its end.
extern std::unique_ptr<RegExpObject> g_objRegExp;

// g_objRegExp; raises "object required" while there is none.
RegExpObject& CurrentRegExp();
