/*
 * Runs a picture tool from its arguments to its exit code. run() builds the application and then a
 * session, whose constructor checks the arguments, points the program at a temporary folder and
 * installs the translations; only a session that ends up valid reaches the tool's callback. The
 * callback saves widgets through save(), which chains show() and grab(), and a failure travels
 * back as false until run() turns it into the exit code.
 */
#include "tools/shootcommon/shootsession.h"

#include "model/globals.h"
#include "model/programroot.h"
#include "resources/resources.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

#include <cstdio>

ShootSession::ShootSession(QApplication &app, int argc, char **argv)
{
    const char *tool = argc > 0 ? argv[0] : "shoot";
    if (argc != 3 || (qstrcmp(argv[2], "en") != 0 && qstrcmp(argv[2], "zh") != 0)) {
        std::fprintf(stderr, "usage: %s OUTDIR en|zh\n", tool);
        return;
    }
    out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    lang = QString::fromLatin1(argv[2]);
    if (!QDir().mkpath(out) || !root.isValid()) {
        std::fprintf(stderr, "%s: cannot make %s or a temporary program folder\n", tool, qPrintable(out));
        return;
    }
    // Set before the ProgramRoot calls below, so that the folders they name are made in the
    // temporary folder.
    qputenv("WALLCLIENT_ROOT", QFile::encodeName(root.path()));
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("Document")));
    QDir().mkpath(ProgramRoot::filePath(QStringLiteral("AppInfo")));
    ProgramRoot::enter();

    initResources();
    // The catalogues the program installs for English (2) and Simplified Chinese (0).
    Globals::languageIndex = english() ? 2 : 0;
    const QString dir = QStringLiteral(":/Translation/Translation/");
    program.load(dir + (english() ? QStringLiteral("English.qm") : QStringLiteral("Simplified.qm")));
    app.installTranslator(&program);
    // Qt's own texts are English in the source, so only Chinese needs this second catalogue. A
    // failed load leaves it out and the session still becomes valid.
    if (!english() && qt.load(dir + QStringLiteral("qt_zh_CN.qm")))
        app.installTranslator(&qt);
    valid = true;
}

int ShootSession::run(int argc, char **argv, const std::function<bool(const ShootSession &)> &pictures)
{
    // Declared before the session so that it outlives it: the translators installed in the
    // application are members of the session and go first.
    QApplication app(argc, argv);
    const ShootSession session(app, argc, argv);
    if (!session.ok())
        return 2;
    return pictures(session) ? 0 : 1;
}

QString ShootSession::path(const QString &name, const QString &variant) const
{
    // The three-argument arg() fills the places in one pass, so a percent sign in the folder name
    // is not taken for a place. "fusion" with variant "grid" in English gives
    // OUTDIR/fusion-en-grid.png.
    const QString file = QStringLiteral("%1/%2-%3").arg(out, name, lang);
    return (variant.isEmpty() ? file : file + QLatin1Char('-') + variant) + QStringLiteral(".png");
}

bool ShootSession::show(QWidget *w) const
{
    w->setStyleSheet(Globals::getStyleSheet());
    w->show();
    w->raise();
    if (!QTest::qWaitForWindowExposed(w))
        return false;
    // qWait() keeps the event loop running, so layout and paint events still queued after the
    // exposure are handled before a picture is taken.
    QTest::qWait(300);
    return true;
}

bool ShootSession::grab(QWidget *w, const QString &name, const QString &variant) const
{
    const QString file = path(name, variant);
    const bool ok = w->grab().save(file);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(file));
    return ok;
}

bool ShootSession::save(QWidget *w, const QString &name) const
{
    // A widget that was not exposed is not grabbed, but it is hidden in either case, so it cannot
    // cover the next one.
    const bool ok = show(w) && grab(w, name);
    w->hide();
    return ok;
}

void ShootSession::sampleExternWalls()
{
    // The matrix (the record after the splice walls) and the monitor wall.
    for (int wall : {Globals::spliceNumber, Globals::spliceNumber + 1}) {
        // With spliceNumber 1 the loop visits records 1 and 2, just behind wall 0.
        WallInfo r = Globals::getWallInfo(wall);
        r.columns = 2;
        r.rows = 2;
        Globals::setWallInfo(r, wall);
    }
    for (int i = 0; i < Globals::getMatrixOutputCount(); ++i) {
        ExternInfo out = Globals::getMatrixOutputInfo(i);
        // Outputs 0, 1, 2 and 3 get input indices 0, 3, 6 and 9, while the monitors below take
        // their own index.
        out.inputs[0] = 3 * i;
        Globals::setMatrixOutputInfo(i, out);
    }
    for (int i = 0; i < Globals::getMonitorCount(); ++i) {
        ExternInfo m = Globals::getMonitorInfo(i);
        m.inputs[0] = i;
        Globals::setMonitorInfo(i, m);
    }
}
