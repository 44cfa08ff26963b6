#pragma once
// Re-indents VBScript statement lines by their block depth, whatever indentation the file had.

#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsIndentVBScript {
public:
    // The program's one re-indenter.
    static clsIndentVBScript& Instance();

    void Initialise();
    void Reset();
    QString IndentLine(const QString& sLine);
    // The same line as the blanks it begins with and the text after them: a deep line's indentation is
    // thousands of blanks, counted instead of written out.
    struct IndentedLine {
        qsizetype Blanks = 0;
        QString Text;
    };
    // A line handed over whole (moved in) is not copied to be examined, however long.
    IndentedLine IndentLineParts(QString sLine);
    void CheckLine(QStringView sLine, qint16& miIndentNext, qint16& iOutdentThis, bool& bProcStart,
                   bool& bFirstProcLine);

private:
    bool IsRem(const QString& line, qsizetype pos);
    IndentedLine IndentStatements(const QString& line);
    void ExamineStatement(QStringView statement, bool firstOnLine);
    qsizetype Indentation(qint32 levels) const;   // in blanks

    qint32 m_iIndentLevel = 0;
    qint32 m_iPendingIndent = 0;
    bool m_bContinued = false;
    qint32 m_iTabSize = 0;
    bool m_bAlignCommentsWithCode = false;
    bool bIfContinued = false;
    bool bInTypeBlock = false;
    // Statement beginnings, with the letters they start with (folded): most lines start with none of them.
    struct Beginnings {
        QStringList Entries;
        QString Initials;
        bool AnyLetter = false;
        void Set(const QStringList& entries);
        // The entries a statement starting with the (folded) letter may begin with: all, or none.
        const QStringList& Candidates(QChar first) const;
    };
    Beginnings m_ProcedureStarts;
    Beginnings m_IndentNext;
    Beginnings m_ProcedureEnds;
    Beginnings m_OutdentThis;
};
