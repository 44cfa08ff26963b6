#pragma once
// The caption frame: a caption followed by an etched rule, an optional bottom rule, and room for
// the host's child controls.

#include "controls/frame/bwFrame.h"
#include "controls/shared/ControlSite.h"
#include "platform/com/PropertyBag.h"

#include <QWidget>
#include <array>

class QLabel;

namespace bwFrame {

// One line of an etched rule, in twips.
struct Line {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    bool Visible = true;
};

// The site is set before the properties are applied.
class Frame : public QWidget, public controls::SiteClient {
    Q_OBJECT
    Q_PROPERTY(short Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(bool BottomLineVisible READ BottomLineVisible WRITE SetBottomLineVisible)

public:
    explicit Frame(QWidget* parent = nullptr);

    void InitProperties();
    void ReadProperties(const platform::com::PropertyBag& bag);
    void WriteProperties(platform::com::PropertyBag& bag) const;

    qint16 Alignment() const { return m_alignment; }
    void SetAlignment(qint16 value);
    QString Caption() const;
    void SetCaption(const QString& value);
    QFont Font() const;
    void SetFont(const QFont& value);
    // Readable only in a designer; while the host runs, reading fails with error 393.
    bool BottomLineVisible() const;
    void SetBottomLineVisible(bool value);

    // Index 0 is the grey line, 1 the white one below it.
    const Line& Line1(int index) const { return m_line1.at(index); }
    const Line& Line2(int index) const { return m_line2.at(index); }
    // The caption label's place in twips.
    QRectF TitleTwips() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyAlignment(qint16 value);
    void ApplyBottomLine(bool visible);
    void Layout();

    QLabel* m_title;
    float m_titleLeft = 15;   // twips
    qint16 m_alignment = 0;
    bool m_bottomLineVisible = false;
    std::array<Line, 2> m_line1;
    std::array<Line, 2> m_line2;
};

} // namespace bwFrame
