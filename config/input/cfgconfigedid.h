#pragma once

#include <QDialog>

class QFormLayout;
class QLabel;

// The EDID editor of one input: shows the input's timing values in field order.
class CFGconfigEDID : public QDialog
{
    Q_OBJECT
public:
    explicit CFGconfigEDID(QWidget *parent = nullptr);

    // Selects the input of the current wall whose EDID the dialog edits.
    void setInputInfoInit(int input);
    int input() const { return m_input; }
    // The shown values, in field order.
    QList<int> values() const;

private:
    int m_input = -1;
    QList<QLabel *> m_values;
};
