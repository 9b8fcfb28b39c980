#pragma once

#include "model/boardinfo.h"
#include "widgets/framelessdrag.h"

#include <QDialog>
#include <QStringList>

class QTableWidgetItem;

namespace Ui {
class CFGOutputChannel;
}

// The read-only list of the processor's output channels, one row per reported output (at most
// the 144 output board records), in the channel table's 18 columns. Board class, source and
// open state sit in disabled cell widgets.
class CFGOutputChannel : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGOutputChannel(QWidget *parent = nullptr);
    ~CFGOutputChannel() override;

    // The Type combo: the seven input class names, then the seven output class names.
    static QStringList classNames();
    // The Source combo: nine source names in combo order.
    static QStringList sourceNames();
    // The position of a board class code in classNames(), or -1.
    static int classPosition(int code);
    // The position of a source kind in sourceNames(), or -1.
    static int sourcePosition(int kind);

public slots:
    void setSpliceSourceInit();
    void setSelectionClear(QTableWidgetItem *item);
    void on_btnExit_clicked();

private:
    Ui::CFGOutputChannel *ui;
};
