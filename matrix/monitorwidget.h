#pragma once

#include "matrix/externtile.h"

#include <QRect>

namespace Ui {
class MonitorWidget;
}

// One monitor of the monitor wall on its page: the monitor's name and the name of the input or
// sub-window on it. A dropped input asks the page to switch the monitor; the menu renames it
// and, by board class, sets the board's source type, resolution and capture margins with board
// frames forwarded through the processor. Every change is written back into the monitor record.
class MonitorWidget : public ExternTile
{
    Q_OBJECT
public:
    explicit MonitorWidget(QWidget *parent = nullptr);
    ~MonitorWidget() override;

    QMenu *makeMenu() override;

signals:
    void sendMonitorChannel(int monitor, int sub, int source);
    // The monitor list changed: the page refreshes every tile.
    void setResolution();
    // Re-save the last recalled scene (the monitor wall's auto-save).
    void saveModel(int scene);

public slots:
    void setMonitorInfoInif(ExternInfo record);
    void setMonitorOutputName(QString name);
    // False when refused (no such input, or no link): the tile is unchanged.
    bool setMonitorInputIndex(int input, int sub);
    void setMonitorResolution();
    void setMonitorSource();
    void setMonitorSize();
    void setMonitorContext(int left, int top, int right, int bottom);
    void modifyname();

protected:
    void dropEvent(QDropEvent *event) override;

private:
    void writeBack() override;

    Ui::MonitorWidget *ui;
};
