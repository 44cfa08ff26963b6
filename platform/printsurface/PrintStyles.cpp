#include "platform/printsurface/PrintStyles.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbError.h"

#include <algorithm>

namespace platform {

void PrintStyles::Clear()
{
    m_styles.clear();
    m_byAskedName.clear();
    m_recentCount = 0;
    m_nextRecent = 0;
}

void PrintStyles::Add(const QString& name, int /*what*/)
{
    m_styles.insert(name.toCaseFolded(), m_surface.CurrentStyle());
    m_byAskedName.clear();
    m_recentCount = 0;
    m_nextRecent = 0;
}

void PrintStyles::Apply(const QString& name)
{
    for (size_t i = 0; i < m_recentCount; ++i) {
        if (m_recent[i].Name == name) {
            m_surface.SetCurrentStyle(m_recent[i].Style);
            return;
        }
    }
    auto asked = m_byAskedName.constFind(name);
    if (asked == m_byAskedName.constEnd()) {
        const auto found = m_styles.constFind(name.toCaseFolded());
        if (found == m_styles.constEnd())
            throw VbError(vbErrInvalidProcedureCall, QStringLiteral("PrintSurface"),
                          QStringLiteral("There is no style named '%1'").arg(name));
        asked = m_byAskedName.insert(name, *found);
    }
    m_recent[m_nextRecent] = {name, *asked};
    m_nextRecent = (m_nextRecent + 1) % m_recent.size();
    m_recentCount = std::max(m_recentCount, m_nextRecent == 0 ? m_recent.size() : m_nextRecent);
    m_surface.SetCurrentStyle(*asked);
}

} // namespace platform
