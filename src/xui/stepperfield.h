#pragma once

#include <functional>

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace xui {

// A compact integer input: "-", the value and "+", in one bordered box. Only the
// two buttons change the value for the user, and only they emit valueChanged;
// setting the value or the range from code is silent.
class StepperField : public QWidget {
    Q_OBJECT

public:
    enum Variant : int {
        Normal = 0,
        Overlay = 1, // drawn over video
    };

    explicit StepperField(QWidget *parent = nullptr);

    int variant() const { return m_variant; }
    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int step() const { return m_step; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QPushButton *minusButton() const { return m_minusButton; }
    QPushButton *plusButton() const { return m_plusButton; }

    // Any value other than Overlay gives the normal look.
    void setVariant(int variant);
    // Values of 0 or less give 1.
    void setStep(int step);
    // The minimum wins over a smaller maximum.
    void setRange(int minimum, int maximum);
    void setValue(int value);
    // Moves by steps × step within the range; emits when the value moved.
    void stepBy(int steps);
    // Makes the label text; an empty function shows the plain number.
    void setFormatter(std::function<QString(int)> formatter);

signals:
    void valueChanged(int value);

private:
    void applyStyles();
    void updateLabel();
    void updateButtons();
    int clamped(qint64 value) const;

    int m_variant = Normal;
    QLabel *m_valueLabel = nullptr;
    QPushButton *m_minusButton = nullptr;
    QPushButton *m_plusButton = nullptr;
    std::function<QString(int)> m_formatter;
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_step = 1;
};

} // namespace xui
