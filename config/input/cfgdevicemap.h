#pragma once

#include "model/boardinfo.h"
#include "model/inputinfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QString>

class QMouseEvent;
class QShowEvent;

namespace Ui {
class CFGDeviceMap;
}

// The chassis as a picture: two input and two output boards of four ports, the MCU and four
// further ports. Boxes are titled with the board class their first channel reported, ports
// with the source kind of their channel; a click on a port fills the one-row table with what
// the store holds about that channel. Drawn once from the store; sends nothing.
class CFGDeviceMap : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    static constexpr int kBoardsPerSide = 2;
    static constexpr int kPortsPerBoard = 4;
    // Double clicks in this band at the top maximise or restore the window.
    static constexpr int kTitleBand = 60;

    // A diagram button's name: "Input-b_p" or "Output-b_p", and the channel 4 x b + p.
    struct Port
    {
        enum Kind { Input, Output, Other } kind = Other;
        int channel = -1;
    };
    static Port portOf(const QString &objectName);

    explicit CFGDeviceMap(QWidget *parent = nullptr);
    ~CFGDeviceMap() override;

public slots:
    void devicemapN8();
    void SpliceSourceinit();
    void IOInfo();
    void showInputInfo(int channel);
    void showOutputInfo(int output);
    void setSpliceSource(const InputInfo &info);
    void setSpliceSource(const BoardBasicInfo &basic, const BoardWindowInfo &window);
    void on_btnExit_clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Ui::CFGDeviceMap *ui;
};
