#pragma once

#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QButtonGroup;
class QPlainTextEdit;
class QProgressBar;
class QWidget;

namespace Ui {
class BoardInfoDialog;
}

// Board information: queries the processor's boards and shows the answers the main window's
// reply dispatcher hands on (a log of reply lines and a progress bar), reads the DDC block of
// an output and sets it on an input through two strips of channel buttons, and opens the
// chassis diagram and the output channel list.
class BoardInfoDialog : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit BoardInfoDialog(QWidget *parent = nullptr);
    ~BoardInfoDialog() override;

    // The output whose button was clicked last, -1 before the first.
    int selectedOutput() const { return outputChannel; }
    QProgressBar *progress() const;
    QPlainTextEdit *log() const;
    QWidget *outputStrip() const;
    QWidget *inputStrip() const;

    // How the map button shows the diagram (not modal-blocking by default); tests replace it.
    using DiagramRunner = void (*)(QDialog *diagram);
    void setDiagramRunner(DiagramRunner runner) { diagramRunner = runner; }

public slots:
    void setTotalChannels(QStringList list);
    void updataReturnInfo(QStringList list);
    void updataOutputDDC(int output, QStringList list);
    // Channel totals the program refused (outside 0 to 144, or unreadable): the operator is
    // told, and the bar ends instead of waiting for answers that will not be counted.
    void refuseTotalChannels(QStringList list);

    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pbtnMap_clicked();
    void on_pbtnClear_clicked();
    void on_btnExit_clicked();

    void setBtnOutputChannel_clicked();
    void setBtnInputChannel_clicked();
    void setOutputChannelStripInit();
    void setInputChannelStripInit();

private:
    Ui::BoardInfoDialog *ui;
    int outputChannel = -1;
    QButtonGroup *outputGroup = nullptr;
    DiagramRunner diagramRunner = nullptr;
    QPointer<QDialog> refusalBox; // one notice of a refusal at a time
};
