/*
 * Checks that a VbError without a text of its own gets the standard one for its number, the
 * general text for a number such as 12345, and that ErrObject::SetFrom carries that text over.
 */
#include "platform/vb/VbError.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(VbError, AnErrorRaisedWithoutTextTakesThePlatformsStandardText)
{
    const struct {
        qint32 Number;
        const char* Text;
    } cases[] = {
        {vbErrTypeMismatch, "Type mismatch"},
        {vbErrObjectNotSet, "Object variable or With block variable not set"},
        {vbErrObjectRequired, "Object required"},
        {12345, "Application-defined or object-defined error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VbError(c.Number).Description, QString::fromLatin1(c.Text)) << c.Number;
        ErrObject err;
        err.SetFrom(VbError(c.Number, QStringLiteral("Quillery")));
        EXPECT_EQ(err.Description, QString::fromLatin1(c.Text)) << c.Number;
    }
}
