/*
 * Checks the conversion between OLE colour numbers and QColor. Red sits in the lowest byte, so
 * 0xFF0000 is blue. Values carrying the system flag are looked up in the application palette
 * instead, and an unknown index such as 0x7F gives black.
 */
#include "platform/vb/OleColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace platform;

TEST(OleColor, RgbValuesRoundTripThroughQColor)
{
    for (OleColor value : {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 128, 0), RGB(1, 2, 3), RGB(255, 255, 255)}) {
        EXPECT_EQ(QColorToOle(OleToQColor(value)), value);
    }
    EXPECT_EQ(RGB(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(OleToQColor(0xFF0000u), QColor(0, 0, 255));
}

TEST(OleColor, SystemColoursComeFromThePalette)
{
    EXPECT_TRUE(IsSystemColor(SystemColor(COLOR_BTNFACE)));
    EXPECT_EQ(OleToQColor(SystemColor(COLOR_BTNFACE)), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(OleToQColor(SystemColor(COLOR_WINDOWTEXT)), QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(OleToQColor(kSystemColorFlag | 0x7F), QColor(Qt::black));
    EXPECT_FALSE(IsSystemColor(QColorToOle(OleToQColor(SystemColor(COLOR_HIGHLIGHT)))));
}
