#pragma once
// A source file opened for reading: opened once, its type and size learnt in one call, read in pieces.

#include <QString>
#include <QtGlobal>

class SourceFile {
public:
    // Raises platform::VbError 53 (file not found, also for a folder or anything but a regular file) or 75
    // (path/file access error) when the file cannot be opened, and then sets whyNot, when given, to the
    // reason in the system's words ("No such file or directory", "Permission denied", "Is a directory" ...).
    explicit SourceFile(const QString& path, QString* whyNot = nullptr);
    ~SourceFile();
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    // The size the file had when it was opened.
    qint64 Size() const { return m_size; }
    // The size it has now, which a writer may have changed since; -1 when the system cannot tell.
    qint64 CurrentSize() const;
    // Reads on from the last read: up to `capacity` bytes, fewer only at the end of the file; 0 at the end.
    // Raises error 75 when reading fails; ReadFailure then says why.
    qsizetype Read(char* buffer, qsizetype capacity);
    // The same from an offset, without moving on.
    qsizetype ReadAt(qint64 offset, char* buffer, qsizetype capacity);
    const QString& ReadFailure() const { return m_readFailure; }

private:
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_position = 0;
    QString m_readFailure;
};
