#pragma once
// A user's action that arrives while a folder search yields to the message loop: it runs at the
// search's first yield after its cancel window shows.

#include <QApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <functional>

namespace program_test {

class AtTheSearchsFirstYield : public QObject {
public:
    explicit AtTheSearchsFirstYield(std::function<void()> action) : m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~AtTheSearchsFirstYield() override { qApp->removeEventFilter(this); }

    bool Ran() const { return m_ran; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_posted && event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmCancelSearch")) {
            m_posted = true;
            // The search lets messages run at most every 20 ms: after this pause its next yield does.
            QThread::msleep(25);
            QTimer::singleShot(0, this, [this] {
                m_ran = true;
                m_action();
            });
        }
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_posted = false;
    bool m_ran = false;
};

} // namespace program_test
