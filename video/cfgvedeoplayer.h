#pragma once

#include <QDialog>
#include <QString>

#include "widgets/framelessdrag.h"

namespace Ui {
class CFGVedeoPlayer;
}

class VideoPlayerPlugin;

// The small frameless dialog that shows one IP camera before it is put on the wall.
class CFGVedeoPlayer : public FramelessDraggable<QDialog>
{
    Q_OBJECT

public:
    explicit CFGVedeoPlayer(QWidget *parent = nullptr);
    ~CFGVedeoPlayer() override;

    void play(const QString &address);
    // Whether the address opens as a stream (seven tries, 0.2 s to 0.8 s socket time-outs).
    static bool verifyStreamUrl(const QString &address);
    VideoPlayerPlugin *frameWidget() const { return plugin; }

private slots:
    void on_btnExit_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:

    Ui::CFGVedeoPlayer *ui;
    VideoPlayerPlugin *plugin;
};
