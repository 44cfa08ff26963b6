#pragma once
// The main window's lengths are twips; the screen has 15 twips to the pixel.

#include <QRect>
#include <QWidget>
#include <algorithm>

namespace twips {

constexpr int kPerPixel = 15;

inline int ToPixels(int value) { return value / kPerPixel; }
inline int FromPixels(int pixels) { return pixels * kPerPixel; }

inline int Left(const QWidget* w) { return FromPixels(w->x()); }
inline int Top(const QWidget* w) { return FromPixels(w->y()); }
inline int Width(const QWidget* w) { return FromPixels(w->width()); }
inline int Height(const QWidget* w) { return FromPixels(w->height()); }
inline int InnerWidth(const QWidget* w) { return FromPixels(w->contentsRect().width()); }
inline int InnerHeight(const QWidget* w) { return FromPixels(w->contentsRect().height()); }

// A size below zero is no size: the control keeps none rather than failing.
inline void Move(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(ToPixels(left), ToPixels(top), ToPixels(std::max(width, 0)), ToPixels(std::max(height, 0)));
}
inline void SetLeft(QWidget* w, int left) { w->move(ToPixels(left), w->y()); }
inline void SetTop(QWidget* w, int top) { w->move(w->x(), ToPixels(top)); }
inline void SetWidth(QWidget* w, int width) { w->resize(ToPixels(std::max(width, 0)), w->height()); }
inline void SetHeight(QWidget* w, int height) { w->resize(w->width(), ToPixels(std::max(height, 0))); }

} // namespace twips
