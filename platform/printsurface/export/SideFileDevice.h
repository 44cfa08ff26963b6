#pragma once
// A device that Qt's writers (QPdfWriter) write a file through: the bytes go into a side file of the
// target (ExportFiles.h), through the program's file layer. Qt's writers go on after a failed write and
// do not say so at their end, so the first failure is kept and raised when the file is completed.

#include "platform/printsurface/export/ExportFiles.h"
#include "platform/vb/VbError.h"

#include <QIODevice>
#include <optional>

namespace platform::exports {

class SideFileDevice : public QIODevice {
public:
    // Open for writing; raises, naming the target, when the side file cannot be made.
    explicit SideFileDevice(const QString& target);

    bool isSequential() const override { return true; }

    // The side file's own name.
    QString FileName() const { return m_file.FileName(); }
    // Raises the first failed write; else makes the file whole, closed and on the disk.
    void Complete();
    // Completes the file and renames it over the target.
    void Commit();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    SideFile m_file;
    std::optional<VbError> m_failure;
};

} // namespace platform::exports
