/*
 * Fills the about dialog once, while it is constructed: the logo follows Globals::logoType and the
 * build text comes from kVersion. A later change of the logo type does not reach a dialog that
 * already exists.
 */
#include "app/cfgsoftabout.h"

#include "model/globals.h"
#include "model/programroot.h"
#include "ui_cfgsoftabout.h"

#include <QPixmap>

CFGSoftAbout::CFGSoftAbout(QWidget *parent)
    : FramelessDraggable<QDialog>(parent)
    , ui(new Ui::CFGSoftAbout)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);

    const QString logoPath = ProgramRoot::filePath(QStringLiteral("/AppInfo/logo.png"));
    switch (Globals::logoType) {
    case 1:
        ui->LOGO->setStyleSheet(QStringLiteral("image: url(:/image/image/logo.png);"));
        ui->LOGO->show();
        break;
    case 2: {
        // A logo of the installer's own; without it the area stays as the form made it.
        QPixmap logo;
        if (logo.load(logoPath)) {
            // Fits the picture into 320 x 140 without distorting it: 640 x 140 becomes 320 x 70.
            ui->LOGO->setPixmap(logo.scaled(320, 140, Qt::KeepAspectRatio, Qt::FastTransformation));
            ui->LOGO->show();
        }
        break;
    }
    case 3:
        ui->LOGO->setStyleSheet(QStringLiteral("image: url(:/image/image/velmorin.png);"));
        ui->LOGO->show();
        break;
    default:
        ui->LOGO->hide();
        break;
    }
    // The thousands, the hundreds digit and the last two digits become the three parts: 12345
    // reads "V12.3.45". The last part gets no leading zero, so 2105 reads "V2.1.5".
    ui->labelBuild->setText(tr("Build V%1.%2.%3")
                                .arg(kVersion / 1000)
                                .arg((kVersion % 1000) / 100)
                                .arg((kVersion % 1000) % 100));
}

CFGSoftAbout::~CFGSoftAbout()
{
    delete ui;
}

// setupUi() connects this slot by its name, so renaming it or the button breaks the connection
// without a compile error.
void CFGSoftAbout::on_btnExit_clicked()
{
    accept();
}
