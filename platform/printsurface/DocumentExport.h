#pragma once
// The export written while the surface's document is built: its settings (format, target file, the paged
// HTML navigation bars, the RTF header of the pages to come), the exporter of the open document, and why
// the export failed. A failed step drops the exporter, which removes what it had written, and keeps the
// reason; the surface raises the failure as its Error event.

#include <QString>
#include <array>
#include <memory>

namespace platform {

class Document;

namespace exports { class DocumentExporter; }

class DocumentExport {
public:
    DocumentExport();
    ~DocumentExport();

    int Format() const { return m_format; }
    void SetFormat(int format) { m_format = format; }
    const QString& File() const { return m_file; }
    void SetFile(const QString& file) { m_file = file; }
    QString Navigation(int index) const;                   // 0 top bar, 1 bottom bar
    void SetNavigation(int index, const QString& html);
    const QString& RtfHeader() const { return m_rtfHeader; }
    void SetRtfHeader(const QString& rtf) { m_rtfHeader = rtf; }
    // Names the file and the system's reason; empty while all went well.
    const QString& Failure() const { return m_failure; }

    // Each step is false when it failed. A document begins: an exporter when a file is set; the failure
    // and RTF header of the last document are forgotten.
    bool Start();
    bool PageCompleted(const Document& document, int page);
    // The document ended: the exporter finishes the file and goes.
    bool Finish(const Document& document);

private:
    template <typename Step>
    bool Run(Step step);

    int m_format = 0;
    QString m_file;
    std::array<QString, 2> m_navigation;
    QString m_rtfHeader;
    QString m_failure;
    std::unique_ptr<exports::DocumentExporter> m_exporter;
};

} // namespace platform
