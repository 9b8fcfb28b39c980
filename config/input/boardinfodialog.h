#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QProgressBar;
class QPushButton;
class QTextBrowser;

// Board information: asks the processor for its boards and shows the answers the main window
// forwards while the dialog runs.
class BoardInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BoardInfoDialog(QWidget *parent = nullptr);

    QListWidget *inputStrip() const { return m_inputs; }
    QListWidget *outputStrip() const { return m_outputs; }
    QProgressBar *progress() const { return m_progress; }
    QTextBrowser *textView() const { return m_text; }

public slots:
    // The fields of a "matrix" answer: sets the progress range from the store's channel totals.
    void setTotalChannels(QStringList list);
    // One basic or window answer.
    void updataReturnInfo(QStringList list);
    // One output DDC answer.
    void updataOutputDDC(QStringList list);
    void on_btnQuery_clicked();

private:
    void rebuildStrips();

    QPushButton *m_query;
    QProgressBar *m_progress;
    QTextBrowser *m_text;
    QListWidget *m_inputs;
    QListWidget *m_outputs;
};
