#include "config/output/cfgfusion.h"

#include <QPushButton>
#include <QVBoxLayout>

CFGFusionSeq::CFGFusionSeq(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CFGFusionSeq"));
    auto *btnExit = new QPushButton(tr("Exit"), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    (new QVBoxLayout(this))->addWidget(btnExit);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
}
