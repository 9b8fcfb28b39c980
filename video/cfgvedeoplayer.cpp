/*
 * Wraps a player widget in a frameless dialog, passing addresses to it and stream checks to
 * StreamCheck. The player sits in a layout without margins, so it fills its place.
 */
#include "video/cfgvedeoplayer.h"

#include "ui_cfgvedeoplayer.h"

#include <QVBoxLayout>

#include "video/ipclog.h"
#include "video/streamcheck.h"
#include "video/videoplayer.h"

CFGVedeoPlayer::CFGVedeoPlayer(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGVedeoPlayer)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    plugin = new VideoPlayerPlugin(ui->Video);
    // The picture follows the size of its place.
    auto *fill = new QVBoxLayout(ui->Video);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(plugin);
}

CFGVedeoPlayer::~CFGVedeoPlayer()
{
    delete ui;
}

void CFGVedeoPlayer::play(const QString &address)
{
    plugin->play(address);
}

bool CFGVedeoPlayer::verifyStreamUrl(const QString &address)
{
    return StreamCheck::verifyStreamUrl(address);
}

// Playback is stopped explicitly because closing a dialog only hides it unless it is set to delete
// itself.
void CFGVedeoPlayer::on_btnExit_clicked()
{
    plugin->stopPlay();
    close();
}

void CFGVedeoPlayer::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    qCDebug(lcCamera) << "video: " << ui->Video->width() << "x" << ui->Video->height();
}
