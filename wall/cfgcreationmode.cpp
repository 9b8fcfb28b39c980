#include "wall/cfgcreationmode.h"

#include <QPushButton>
#include <QVBoxLayout>

CFGCreationMode::CFGCreationMode(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGCreationMode"));
    auto *btnExit = new QPushButton(tr("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    (new QVBoxLayout(this))->addWidget(btnExit);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
}
