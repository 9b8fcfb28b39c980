#pragma once

#include <QString>
#include <QWidget>

#include "model/inputinfo.h"
#include "widgets/boundinput.h"

namespace Ui {
class cbdSplitWidget;
}

class QMimeData;

// One cell of an IP-stream input's split layout in the camera dialog: it shows the camera
// bound to one slot of the input, takes a camera dropped from the camera table or tree, stores
// the binding and sends the address to the processor. A double click plays the stream.
class cbdSplitWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cbdSplitWidget(QWidget *parent = nullptr);
    ~cbdSplitWidget() override;

    // Input `index` of the current wall.
    void setInputIndex(int index) { setInput(BoundInput::current(index)); }
    // The input the cell belongs to: a drop is stored there and sent while its wall is current.
    void setInput(const BoundInput &input)
    {
        bound = input;
        inputIndex = input.channel();
    }
    void setIPCIndex(int index) { ipcIndex = index; }
    int getInputIndex() const { return inputIndex; }
    int getIPCIndex() const { return ipcIndex; }
    const IPCStreamInfo &streamEntry() const { return entry; }
    QString shownText() const;

    // A drop of camera data from `source`; false (nothing changed) when the data does not come
    // from this program's camera table or tree, or its address is refused.
    bool dropCamera(const QMimeData *data, const QObject *source);
    static bool acceptsDrag(const QMimeData *data, const QObject *source);

    // The address as the label shows it: blanks where it may wrap, cut to three lines.
    static QString spacedAddress(const QString &address, const QFontMetrics &metrics, const QSize &cell);

signals:
    // A double click: the owner plays the address.
    void playRequested(QString address);

protected:
    void showEvent(QShowEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void showAddress(const QString &address);
    void setIPCInputMatching();

    Ui::cbdSplitWidget *ui;
    IPCStreamInfo entry;
    BoundInput bound = BoundInput::current(0);
    int inputIndex = 0;
    int ipcIndex = 0;
};
