#include "config/output/cfgoutputconfig.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

CFGOutputConfig::CFGOutputConfig(QWidget *parent)
    : FramelessDraggable<QDialog>(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("CFGOutputConfig"));
    auto *layout = new QVBoxLayout(this);
    auto *btnExit = new QPushButton(tr("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    layout->addWidget(btnExit);
    connect(btnExit, &QPushButton::clicked, this, &CFGOutputConfig::on_btnExit_clicked);
}

void CFGOutputConfig::slot_scnSyncComplete()
{
    qDebug() << "CFGOutputConfig::slot_scnSyncComplete";
}

void CFGOutputConfig::on_btnExit_clicked()
{
    accept();
}
