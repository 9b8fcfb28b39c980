#pragma once

#include <QString>

class QWidget;

// The title bar of the frameless scene dialogs: `Title` holding `TitleIcon`, `TitleName` (with
// `text`) and the close button `btnExit`.
QWidget *makeDialogTitle(QWidget *parent, const QString &text);
