#pragma once
// Numeric edit fields with spin buttons: a text field that flags content that is not a number of its
// format, keeps its bounds and steps as numbers in text form, and reports every change of its content
// (also the program's own writes) and every spin-button press. The field does not clamp or step by
// itself: its owner answers ButtonHit and Validate.
//
// In a window design: a promoted widget (platform::DoubleSingleEdit or platform::LongIntegerEdit,
// header "platform/widgets/NumericEdit.h") with the dynamic properties Min, Max, DecimalPlaces and the
// steps (IntegerStep, DecimalStep or Step).

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace platform {

class NumericEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString Min READ Min WRITE SetMin)
    Q_PROPERTY(QString Max READ Max WRITE SetMax)
    Q_PROPERTY(bool InvalidFlag READ InvalidFlag)

public:
    // Spin-button codes of ButtonHit.
    enum SpinButton : qint16 { SpinUp = 3, SpinDown = 4 };

    // The default member: the content.
    QString Value() const { return Text(); }
    void SetValue(const QString& text) { SetText(text); }
    QString Text() const;
    void SetText(const QString& text);
    // True while the content is no acceptable number of the field's format.
    bool InvalidFlag() const;
    QString Min() const { return m_min; }
    void SetMin(const QString& text) { m_min = text; }
    QString Max() const { return m_max; }
    void SetMax(const QString& text) { m_max = text; }

    // The host's per-control flag: the content changed since the owner last took note.
    bool DataChanged() const { return m_dataChanged; }
    void SetDataChanged(bool changed) { m_dataChanged = changed; }

    // The content (or a bound) as a number; 0 when it is none.
    double Number() const { return NumberOf(Text()); }
    double NumberOf(const QString& text) const;
    // A number in the field's format (its decimal places, the current locale's separator).
    QString Format(double value) const;

    QLineEdit* Editor() const { return m_edit; }

signals:
    void Change();
    // button: SpinUp or SpinDown; the second argument carries nothing.
    void ButtonHit(qint16 button, qint16 unused);
    // Raised as the focus is about to leave; a handler that sets cancel keeps the focus in the field.
    void Validate(bool& cancel);
    // Raised after the focus has left (not when Validate kept it).
    void LostFocus();

protected:
    explicit NumericEdit(int decimalPlaces, QWidget* parent);
    int DecimalPlacesValue() const { return m_decimalPlaces; }
    void SetDecimalPlacesValue(int places) { m_decimalPlaces = places < 0 ? 0 : places; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    QToolButton* m_up;
    QToolButton* m_down;
    QString m_min;
    QString m_max;
    int m_decimalPlaces;
    bool m_dataChanged = false;
};

// A real-number field (whole numbers when DecimalPlaces is 0).
class DoubleSingleEdit : public NumericEdit {
    Q_OBJECT
    Q_PROPERTY(int DecimalPlaces READ DecimalPlaces WRITE SetDecimalPlaces)
    Q_PROPERTY(float IntegerStep READ IntegerStep WRITE SetIntegerStep)
    Q_PROPERTY(float DecimalStep READ DecimalStep WRITE SetDecimalStep)

public:
    explicit DoubleSingleEdit(QWidget* parent = nullptr) : NumericEdit(2, parent) {}
    int DecimalPlaces() const { return DecimalPlacesValue(); }
    void SetDecimalPlaces(int places) { SetDecimalPlacesValue(places); }
    float IntegerStep() const { return m_integerStep; }
    void SetIntegerStep(float step) { m_integerStep = step; }
    float DecimalStep() const { return m_decimalStep; }
    void SetDecimalStep(float step) { m_decimalStep = step; }

private:
    float m_integerStep = 1;
    float m_decimalStep = 0.1f;
};

// A whole-number field.
class LongIntegerEdit : public NumericEdit {
    Q_OBJECT
    Q_PROPERTY(qint32 Step READ Step WRITE SetStep)

public:
    explicit LongIntegerEdit(QWidget* parent = nullptr) : NumericEdit(0, parent) {}
    qint32 Step() const { return m_step; }
    void SetStep(qint32 step) { m_step = step; }

private:
    qint32 m_step = 1;
};

} // namespace platform
