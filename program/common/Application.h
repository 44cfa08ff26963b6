#pragma once
// The program's application object App: its file name, folder, title and version, read by name by the
// error tracer.

#include "platform/com/Dispatch.h"

#include <QObject>
#include <QString>

class Application : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString EXEName READ EXEName)
    Q_PROPERTY(QString Path READ Path)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_PROPERTY(qint32 Major READ Major)
    Q_PROPERTY(qint32 Minor READ Minor)
    Q_PROPERTY(qint32 Revision READ Revision)

public:
    // The program file's name without its extension.
    QString EXEName() const;
    // The program's folder, without a trailing separator.
    QString Path() const;
    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    qint32 Major() const { return 1; }
    qint32 Minor() const { return 2; }
    qint32 Revision() const { return 42; }

    // The object as automation callers see it.
    platform::com::ComPtr<platform::com::IDispatch> Dispatch();

private:
    QString m_title = QStringLiteral("Quillery");
    platform::com::ComPtr<platform::com::IDispatch> m_dispatch;
};

Application& App();
