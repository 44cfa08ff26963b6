#include "platform/printsurface/PrintStyles.h"

#include "platform/printsurface/PrintSurface.h"
#include "platform/vb/VbError.h"

namespace platform {

void PrintStyles::Add(const QString& name, int /*what*/)
{
    m_styles.insert(name.toCaseFolded(), m_surface.CurrentStyle());
}

void PrintStyles::Apply(const QString& name)
{
    const auto found = m_styles.constFind(name.toCaseFolded());
    if (found == m_styles.constEnd())
        throw VbError(vbErrInvalidProcedureCall, QStringLiteral("PrintSurface"),
                      QStringLiteral("There is no style named '%1'").arg(name));
    m_surface.SetCurrentStyle(*found);
}

} // namespace platform
