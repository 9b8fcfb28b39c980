#include "wall/dialogtitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QWidget *makeDialogTitle(QWidget *parent, const QString &text)
{
    auto *title = new QWidget(parent);
    title->setObjectName(QStringLiteral("Title"));
    auto *row = new QHBoxLayout(title);
    auto *icon = new QLabel(title);
    icon->setObjectName(QStringLiteral("TitleIcon"));
    auto *name = new QLabel(text, title);
    name->setObjectName(QStringLiteral("TitleName"));
    name->setStyleSheet(QStringLiteral("background-color:transparent;"));
    auto *exit = new QPushButton(title);
    exit->setObjectName(QStringLiteral("btnExit"));
    exit->setFocusPolicy(Qt::NoFocus);
    row->addWidget(icon);
    row->addWidget(name, 1);
    row->addWidget(exit);
    return title;
}
