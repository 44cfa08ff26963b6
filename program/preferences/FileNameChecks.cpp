#include "program/preferences/FileNameChecks.h"

#include "program/common/Application.h"
#include "program/engine/CoverSheetText.h"
#include "program/engine/VbText.h"

#include "platform/ui/UiServices.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>

namespace preferences {

namespace {

// What keeps an existing file from being read; empty when nothing does.
QString UnreadableReason(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

} // namespace

QString WatermarkProblem(const QString& fileName)
{
    // The name as the run takes it: without the blanks around it.
    const QString name = vbtext::Trim(fileName);
    if (name.isEmpty())
        return {};
    const QString told = QStringLiteral("Watermark file '") + name;
    if (!QFileInfo(name).isFile())
        return told + QStringLiteral("' does not exist");
    if (const QString reason = UnreadableReason(name); !reason.isEmpty())
        return told + QStringLiteral("' cannot be read: ") + reason;
    QImageReader reader(name);
    if (!reader.canRead())
        return told + QStringLiteral("' is not a picture that can be read (GIF, JPEG, BMP, PNG)");
    return {};
}

QString CoverSheetProblem(const QString& fileName)
{
    const QString name = vbtext::Trim(fileName);
    if (name.isEmpty())
        return {};
    if (QString problem = coversheet::NameProblem(name); !problem.isEmpty())
        return problem;
    const QString told = QStringLiteral("Coversheet file '") + name;
    if (!QFileInfo(name).isFile())
        return told + QStringLiteral("' does not exist");
    if (const QString reason = UnreadableReason(name); !reason.isEmpty())
        return told + QStringLiteral("' cannot be read: ") + reason;
    return {};
}

FileNameCheck::FileNameCheck(QLineEdit& field, Problem problem) : QObject(&field), m_field(field), m_problem(problem)
{
    // Enter, or leaving the field, after a change: Qt tells both, and leaving it after Enter too.
    connect(&field, &QLineEdit::editingFinished, this, [this] {
        if (m_field.text() != m_checked)
            Run();
    });
}

void FileNameCheck::Run()
{
    m_checked = m_field.text();
    const QString problem = m_problem(m_checked);
    if (!problem.isEmpty())
        platform::Ui().MsgBox(problem, platform::vbExclamation, App().Title(), m_field.window());
}

} // namespace preferences
