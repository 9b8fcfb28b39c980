#pragma once

// Screenshots of the overlay looks: a language installed for the time of a test, and the whole
// virtual screen saved under OVERLAY_SHOTS (a temporary folder otherwise).

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <QtDebug>

namespace Shots {

// The program's catalogue and Qt's for `language` ("en" or "zh") installed while it lives.
class Language
{
public:
    explicit Language(const QString &language)
    {
        const QString dir = QStringLiteral(":/Translation/Translation/");
        const bool zh = language == QLatin1String("zh");
        ok = program.load(dir + (zh ? "Simplified.qm" : "English.qm"));
        // Qt's English catalogue holds no messages.
        qt.load(dir + (zh ? "qt_zh_CN.qm" : "qt_uk.qm"));
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&qt);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&program);
        QCoreApplication::removeTranslator(&qt);
    }
    bool ok = false;

private:
    QTranslator program;
    QTranslator qt;
};

inline QString shotsDir()
{
    const QString dir = qEnvironmentVariable("OVERLAY_SHOTS", QDir::tempPath() + "/overlay-shots");
    QDir().mkpath(dir);
    return dir;
}

inline bool shoot(const QString &name)
{
    // What is shown is laid out, drawn, and has reached the window system.
    QCoreApplication::sendPostedEvents();
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            top->repaint();
    }
    QGuiApplication::sync();
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    const QString path = shotsDir() + QLatin1Char('/') + name + QStringLiteral(".png");
    qInfo() << "screenshot" << path;
    return !screen.isNull() && screen.save(path);
}

} // namespace Shots
