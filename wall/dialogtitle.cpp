/*
 * Assembles the bar from plain Qt widgets that are all children of it, so deleting `parent` frees
 * everything. Nothing is connected here: the parts are reached through their object names.
 */
#include "wall/dialogtitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QWidget *makeDialogTitle(QWidget *parent, const QString &text)
{
    auto *title = new QWidget(parent);
    title->setObjectName(QStringLiteral("Title"));
    auto *row = new QHBoxLayout(title);
    // The bar is 30 pixels high: default margins would leave its close button no room.
    row->setSpacing(4);
    row->setContentsMargins(4, 0, 0, 0);
    auto *icon = new QLabel(title);
    icon->setObjectName(QStringLiteral("TitleIcon"));
    auto *name = new QLabel(text, title);
    name->setObjectName(QStringLiteral("TitleName"));
    name->setStyleSheet(QStringLiteral("background-color:transparent;"));
    auto *exit = new QPushButton(title);
    exit->setObjectName(QStringLiteral("btnExit"));
    // Keeps the keyboard focus in the dialog's fields when the button is clicked.
    exit->setFocusPolicy(Qt::NoFocus);
    row->addWidget(icon);
    row->addWidget(name, 1);
    row->addWidget(exit);
    return title;
}
