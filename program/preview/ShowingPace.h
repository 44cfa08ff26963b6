#pragma once
// Reports that come often during a run (pages, progress, status) are shown at most every 100 ms, so that
// showing them costs the run next to nothing.

#include <QElapsedTimer>

class ShowingPace {
public:
    // True when what this stands for was last shown 100 ms ago or longer (or never); counts from now then.
    bool Due()
    {
        if (m_shown.isValid() && m_shown.elapsed() < kShowEveryMs)
            return false;
        m_shown.start();
        return true;
    }
    // The next report is shown whatever the time.
    void Restart() { m_shown.invalidate(); }

private:
    static constexpr qint64 kShowEveryMs = 100;
    QElapsedTimer m_shown;
};
