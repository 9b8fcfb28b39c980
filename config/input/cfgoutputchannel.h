#pragma once

#include <QDialog>

class QSpinBox;
class QTableWidget;

// The channel table opened from the board information dialog.
class CFGOutputChannel : public QDialog
{
    Q_OBJECT
public:
    explicit CFGOutputChannel(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }

public slots:
    void on_btnCreate_clicked();

private:
    void reload();

    QTableWidget *m_table;
    QSpinBox *m_count;
};
