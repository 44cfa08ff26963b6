/*
 * Answers for the running program through one shared object, taking its file name and folder from
 * Qt.
 */
#include "program/common/Application.h"

#include <QCoreApplication>
#include <QFileInfo>

QString Application::EXEName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString Application::Path() const
{
    return QCoreApplication::applicationDirPath();
}

platform::com::ComPtr<platform::com::IDispatch> Application::Dispatch()
{
    // Created on first use and kept, so later calls share it.
    if (!m_dispatch)
        m_dispatch = platform::com::ObjectDispatch::Create(this);
    return m_dispatch;
}

Application& App()
{
    static Application app;
    return app;
}
