#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

class QApplication;
class QWidget;

// One run of a picture tool, "TOOL OUTDIR en|zh": a fresh temporary program folder (with its
// Document and AppInfo folders) as the working directory, the program's catalogues and
// language for LANG, and pictures saved as OUTDIR/NAME-LANG.png.
class ShootSession
{
public:
    // The whole run: the application, the session, then the pictures; the exit code is 0 when
    // pictures returns true, 1 when it returns false and 2 for wrong arguments.
    static int run(int argc, char **argv, const std::function<bool(const ShootSession &)> &pictures);

    ShootSession(QApplication &app, int argc, char **argv);
    ShootSession(const ShootSession &) = delete;
    ShootSession &operator=(const ShootSession &) = delete;

    // False, after a usage line, when the arguments are wrong or the folders cannot be made.
    bool ok() const { return valid; }
    bool english() const { return lang == QLatin1String("en"); }
    QString language() const { return lang; }
    // OUTDIR/NAME-LANG.png, or OUTDIR/NAME-LANG-VARIANT.png for a later state of the same view.
    QString path(const QString &name, const QString &variant = QString()) const;

    // Shows the widget in the program's style sheet and waits for its first paint.
    bool show(QWidget *w) const;
    // Saves the picture of a shown widget as path(name, variant).
    bool grab(QWidget *w, const QString &name, const QString &variant = QString()) const;
    // show(), grab() and hides the widget again.
    bool save(QWidget *w, const QString &name) const;

    // Sample data: the matrix and the monitor wall as 2 x 2 walls, each output showing an input.
    static void sampleExternWalls();

private:
    QString out;
    QString lang;
    QTemporaryDir root;
    QTranslator program;
    QTranslator qt;
    bool valid = false;
};
