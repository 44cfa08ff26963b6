// One key's values: whatever was written and deleted before, every value is found by its name in any case,
// the values keep the order they were first written in, and each name keeps the case it was first written in.
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryKey.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using platform::registry::RegistryKey;

struct Stored {
    QString name;
    QByteArray data;
};

// The same values kept the plain way: a list searched from the front.
qsizetype Find(const QList<Stored>& model, const QString& name)
{
    for (qsizetype i = 0; i < model.size(); ++i) {
        if (model[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TEST(RegistryKey, ValuesAreFoundByNameWhateverWasWrittenAndDeletedBefore)
{
    // Names that differ only in case, letters with case beyond the basic plane, and Greek final sigma,
    // which folds to the ordinary sigma.
    QStringList names;
    for (int i = 0; i < 150; ++i)
        names << QStringLiteral("Value %1").arg(i);
    names << QStringLiteral("VALUE 7") << QStringLiteral("value 7") << QString::fromUtf8("\xc3\x84nderung")
          << QString::fromUtf8("\xc3\xa4NDERUNG") << QString::fromUtf8("\xf0\x90\x90\x80x")
          << QString::fromUtf8("\xf0\x90\x90\xa8X") << QString::fromUtf8("\xcf\x83\xce\xbf\xcf\x82")
          << QString::fromUtf8("\xce\xa3\xce\x9f\xce\xa3") << QString() << QStringLiteral(" ");

    QRandomGenerator random(22);
    RegistryKey key;
    QList<Stored> model;
    for (int step = 0; step < 4000; ++step) {
        const QString& name = names[random.bounded(int(names.size()))];
        const qsizetype found = Find(model, name);
        if (random.bounded(3) == 0) {
            EXPECT_EQ(key.removeValue(name), found >= 0);
            if (found >= 0)
                model.removeAt(found);
        } else {
            const QByteArray data = QByteArray::number(step);
            key.setValue(name, platform::REG_SZ, data);
            if (found >= 0)
                model[found].data = data;
            else
                model.append({name, data});
        }
        if (step % 97 != 0)
            continue;
        ASSERT_EQ(key.values().size(), model.size()) << "step " << step;
        for (qsizetype i = 0; i < model.size(); ++i) {
            EXPECT_EQ(key.values()[i].name, model[i].name) << "step " << step;
            EXPECT_EQ(key.values()[i].data, model[i].data) << "step " << step;
        }
        for (const QString& any : names) {
            const qsizetype expected = Find(model, any);
            const auto* value = key.value(any.toUpper());
            ASSERT_EQ(value != nullptr, expected >= 0) << qPrintable(any) << " step " << step;
            if (value) {
                EXPECT_EQ(value->data, model[expected].data) << qPrintable(any);
            }
        }
    }
}

} // namespace
