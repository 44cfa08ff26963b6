#pragma once
// The main window keeps its controls' places in twips; the screen's resolution decides the pixels.

#include "platform/vb/Twips.h"

#include <QWidget>
#include <algorithm>

namespace twips {

inline int Left(const QWidget* w) { return platform::PixelsToTwipsX(w->x()); }
inline int Top(const QWidget* w) { return platform::PixelsToTwipsY(w->y()); }
inline int Width(const QWidget* w) { return platform::PixelsToTwipsX(w->width()); }
inline int Height(const QWidget* w) { return platform::PixelsToTwipsY(w->height()); }
inline int InnerWidth(const QWidget* w) { return platform::PixelsToTwipsX(w->contentsRect().width()); }
inline int InnerHeight(const QWidget* w) { return platform::PixelsToTwipsY(w->contentsRect().height()); }

// A size below zero is no size: the control keeps none rather than failing.
inline void Move(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(platform::TwipsToPixels(QRect(left, top, std::max(width, 0), std::max(height, 0))));
}
inline void SetLeft(QWidget* w, int left) { w->move(platform::TwipsToPixelsX(left), w->y()); }
inline void SetTop(QWidget* w, int top) { w->move(w->x(), platform::TwipsToPixelsY(top)); }
inline void SetWidth(QWidget* w, int width) { w->resize(platform::TwipsToPixelsX(std::max(width, 0)), w->height()); }

} // namespace twips
