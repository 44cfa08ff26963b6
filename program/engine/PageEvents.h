#pragma once
// The page furniture of output runs and samples: what each new page and column of the surface being
// built gets (connection lines carried over, watermark, header and footer, border). The preview window
// hands its surface's page and column events here; the engine prepares pages itself.

#include <QImage>
#include <QString>

class PageEvents {
public:
    static PageEvents& Instance();

    // A run starts: the watermark is read afresh at its first page, and a missing one is told once.
    void StartRun();
    void NewPage();
    void NewColumn();
    // Moves to a fresh page or column unless the current one is still empty, and gives a page that starts
    // here its header and footer.
    void PrepareNewPage();

private:
    void PrintWaterMark();
    void PrintHeaderAndFooter();
    void PrintPageHeader();
    void PrintPageFooter();
    void PrintPageHeaderFooter();

    bool m_preparingPage = false;
    QString m_waterMarkFile;   // the file m_waterMark was read from
    QImage m_waterMark;
    bool m_waterMarkMissingTold = false;
};
