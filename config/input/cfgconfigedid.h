#pragma once

#include "model/inputinfo.h"
#include "widgets/boundinput.h"
#include "widgets/framelessdrag.h"

#include <QByteArray>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace Ui {
class CFGconfigEDID;
}

// The EDID of one input: the operator sets the active pixels of the first detailed timing, the
// dialog derives blanking, totals and clock, writes them into its 256-byte block (the built-in
// one or a loaded file) and uploads the block to the input's board as 34 board frames. Leaving
// through the exit button stores the timing written in the record of the input it was opened
// for, whichever wall is current by then.
class CFGconfigEDID : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    // Basic-mode blanking added to the active pixels.
    static constexpr int kHBlanking = 260;
    static constexpr int kVBlanking = 40;

    explicit CFGconfigEDID(QWidget *parent = nullptr);
    ~CFGconfigEDID() override;

    // Input N of the current wall.
    void setInputInfoInit(int inputIndex);
    // The input it is opened for: the timing is stored there, whichever wall is current then.
    void setInput(const BoundInput &input);
    int input() const { return inputIndex; }
    QByteArray edidBlock() const { return edidData; }
    InputResolutionInfo timing() const { return basicTiming; }

    // Reads an EDID file into the block; false (with the operator told) when it is refused.
    bool loadEdidFile(const QString &path);

    // Replaceable for tests: the open-file question and the success notice (the program's box).
    using FileChooser = std::function<QString(QWidget *parent)>;
    using Notice = std::function<void(const QString &title, const QString &text)>;
    void setFileChooser(FileChooser chooser) { fileChooser = std::move(chooser); }
    void setNotice(Notice notice) { successNotice = std::move(notice); }

public slots:
    void on_pbtLoadEdid_clicked();
    void on_pbtDefaultEdid_clicked();
    void on_pbtOK_clicked();
    void on_spinHActive_editingFinished();
    void on_spinVActive_editingFinished();
    void on_btnExit_clicked();
    void on_radioButtonBasic_clicked(bool checked);
    void on_radioButtonAdvanced_clicked(bool checked);
    void CMD_SendBoardFrame(uint8_t machineID, uint8_t BoardType, uint8_t GroupID, uint8_t deviceID,
                            uint8_t commandType, uint8_t data1 = 0, uint8_t data2 = 0, uint8_t data3 = 0,
                            uint8_t data4 = 0, uint8_t data5 = 0, uint8_t data6 = 0, uint8_t data7 = 0,
                            uint8_t data8 = 0);

private:
    InputResolutionInfo getTimingFromForm() const;
    void setTimingToForm(const InputResolutionInfo &timing);
    void setEditMode(bool advanced);
    // What Write does now: the frames go out, only the timing is kept (no processor), or nothing.
    enum class Upload { Frames, TimingOnly, Refused };
    static Upload uploadKind();
    // uploadKind(), the operator told of a refusal.
    Upload uploadNow() const;
    void sendFrame(const QByteArray &frame);
    // Once the frames written have left the link's queue: success, or the warning that some
    // were dropped unsent (the processor said the link is down).
    void tellWhenSent();

    Ui::CFGconfigEDID *ui;
    int inputIndex = -1;
    BoundInput bound;
    // A timing was written to the board and waits to be stored at the exit.
    bool timingWritten = false;
    InputInfo inputInfo;
    InputResolutionInfo basicTiming;
    InputResolutionInfo advancedTiming;
    QByteArray edidData;
    bool advancedMode = false;
    FileChooser fileChooser;
    Notice successNotice;
    QTimer sentWatch;
    quint64 notSentAtWrite = 0;
};
