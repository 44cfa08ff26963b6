#pragma once
// A site for the controls in tests, whose ambient properties the test sets and whose change notices
// it records.

#include "controls/shared/ControlSite.h"

#include <QStringList>

namespace controls_test {

class FakeSite : public controls::ControlSite {
public:
    QString Name = QStringLiteral("Control1");
    QFont AmbientFont = QFont(QStringLiteral("DejaVu Sans"), 9);
    bool RunMode = true;
    QStringList Changed;

    QString DisplayName() const override { return Name; }
    QFont Font() const override { return AmbientFont; }
    bool UserMode() const override { return RunMode; }
    void PropertyChanged(const QString& name) override { Changed << name; }
};

} // namespace controls_test
