// Saves a picture of every dialog and page the main window opens, in English, Simplified and
// Traditional Chinese, over the looks test's sample data, and an index page that shows them
// side by side with the looks check's findings under each:
//
//   shootall OUTDIR [NAME...]     (tools/shoot-all.sh runs it under Xvfb)
//
// writes OUTDIR/NAME-LANG.png, OUTDIR/index.html and the findings one a line in
// OUTDIR/findings.txt; NAME limits it to those shelf entries.
// The program folder is a fresh temporary one; every search stays on loopback.
#include "model/programroot.h"
#include "tools/looks/dialogshelf.h"
#include "tools/looks/lookscheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

// Returns 2 for a wrong call or folders that cannot be made, 1 when a picture or a result file
// could not be written, and 0 otherwise. Findings do not change the result.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Widgets come and go one at a time here, so the last window closing does not mean the program
    // is done.
    QApplication::setQuitOnLastWindowClosed(false);
    QLoggingCategory::setFilterRules(QStringLiteral("wall.*.debug=false"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTDIR [NAME...]\n", argv[0]);
        return 2;
    }
    // Made absolute at the start, so that later writes do not depend on the working directory.
    const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QStringList only;
    for (int i = 2; i < argc; ++i)
        only << QString::fromLocal8Bit(argv[i]);
    QTemporaryDir root;
    if (!QDir().mkpath(out) || !root.isValid()) {
        std::fprintf(stderr, "cannot make %s or a temporary program folder\n", qPrintable(out));
        return 2;
    }
    // The environment is set before ProgramRoot::enter() and before any dialog exists, so whatever
    // reads it later gets these values. The folder is deleted when root goes out of scope.
    qputenv("WALLCLIENT_ROOT", QFile::encodeName(root.path()));
    qputenv("WALLCLIENT_SEARCH_BROADCAST", "127.0.0.1:58000");
    qputenv("WALLCLIENT_SEARCH_MULTICAST", "127.0.0.1:57001");
    qputenv("WALLCLIENT_SEARCH_LISTEN", "57000");
    qputenv("WALLCLIENT_SEARCH_JOIN", "0");
    ProgramRoot::enter();

    const QStringList languages = DialogShelf::languages();
    QString rows;
    QStringList all;
    int findings = 0;
    bool ok = true;
    for (const DialogShelf::Entry &entry : DialogShelf::entries()) {
        if (!only.isEmpty() && !only.contains(entry.name))
            continue;
        rows += QStringLiteral("<tr><th>%1<br><small>%2</small></th>").arg(escaped(entry.name), escaped(entry.opener));
        for (const QString &language : languages) {
            // Set up before the widget is made, so that its texts are built in this language, and
            // still in force when the widget is destroyed.
            DialogShelf::Language lang(language);
            std::unique_ptr<QWidget> w(entry.make());
            const QString file = QStringLiteral("%1-%2.png").arg(entry.name, language);
            const bool shown = lang.ok && DialogShelf::show(w.get());
            const bool saved = shown && w->grab().save(out + QLatin1Char('/') + file);
            // One failed picture is remembered for the exit code, but the run goes on with the
            // rest.
            ok = ok && saved;
            std::printf("%s %s/%s\n", saved ? "wrote" : "could not write", qPrintable(out), qPrintable(file));
            // The audit comes after the picture because it turns the tab pages; the picture shows
            // the page the dialog opens on.
            const QStringList found = shown ? DialogShelf::auditPages(w.get(), DialogShelf::context(entry, language))
                                            : QStringList();
            findings += found.size();
            all += found;
            rows += QStringLiteral("<td><a href=\"%1\"><img src=\"%1\"></a>").arg(file);
            // The text is escaped first and the line breaks become list items afterwards; the
            // other way round the tags would be escaped too.
            if (!found.isEmpty())
                rows += QStringLiteral("<ul><li>") + escaped(found.join(QLatin1Char('\n'))).replace(QLatin1Char('\n'), QStringLiteral("<li>"))
                        + QStringLiteral("</ul>");
            rows += QStringLiteral("</td>");
            w.reset();
            // No event loop runs here, so objects given to deleteLater() are deleted by hand
            // before the next language is set.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        rows += QStringLiteral("</tr>\n");
    }

    // The new content replaces an existing file only on commit(), so a failed write leaves the
    // earlier page whole.
    QSaveFile index(out + QStringLiteral("/index.html"));
    if (!index.open(QIODevice::WriteOnly))
        return 1;
    QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Dialogs</title><style>"
        "body{font-family:sans-serif} td,th{vertical-align:top;border-bottom:1px solid #ccc;padding:6px}"
        "img{max-width:600px;max-height:400px} li{color:#a00;font-size:small}</style></head><body>"
        "<p>Every dialog in English, Simplified and Traditional Chinese; %1 findings of the looks check "
        "are listed under their pictures. Click a picture for its full size.</p>"
        "<table><tr><th></th><th>English</th><th>Simplified Chinese</th><th>Traditional Chinese</th></tr>\n")
                       .arg(findings);
    // The rows are added after arg() has filled in the count, so a percent sign in a finding
    // cannot be taken for a placeholder.
    html += rows + QStringLiteral("</table></body></html>\n");
    index.write(html.toUtf8());
    if (!index.commit())
        return 1;
    QSaveFile list(out + QStringLiteral("/findings.txt"));
    if (!list.open(QIODevice::WriteOnly))
        return 1;
    // Without findings the file is still written and holds a single line break.
    list.write(all.join(QLatin1Char('\n')).toUtf8() + '\n');
    if (!list.commit())
        return 1;
    std::printf("wrote %s/index.html (%d findings)\n", qPrintable(out), findings);
    return ok ? 0 : 1;
}
