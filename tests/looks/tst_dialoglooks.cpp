// Every dialog and page the main window opens, in English, Simplified and Traditional Chinese,
// under the program's style sheet on a 1920 x 1080 screen: each text fits, each widget lies
// inside its parent and the dialog, no sibling controls overlap and no text is left in the
// wrong language. A finding reads "DIALOG / LANG / WIDGET / what".
#include "app/appproject.h"
#include "model/globals.h"
#include "tests/support/tempprogramroot.h"
#include "tools/looks/dialogshelf.h"
#include "tools/looks/lookscheck.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// Dialogs with known findings: each row is one dialog in one language ("*": every language) and
// why it still fails. A row whose dialog passes fails the test (XPASS), so the list only shrinks.
// Every dialog passes now; the list stays empty.
struct Expected
{
    const char *dialog;
    const char *language;
    const char *reason;
};

const std::vector<Expected> kExpected = {};

// The layouts of `top` have taken a change made to its widgets, as they do on the requests the
// change posts: each widget's layout, the innermost first.
void layOut(QWidget *top)
{
    QList<QWidget *> widgets = top->findChildren<QWidget *>();
    widgets.prepend(top);
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
        if ((*it)->layout())
            (*it)->layout()->activate();
    }
}

const Expected *expectedFor(const QString &dialog, const QString &language)
{
    for (const Expected &e : kExpected) {
        if (dialog == QLatin1String(e.dialog)
            && (qstrcmp(e.language, "*") == 0 || language == QLatin1String(e.language)))
            return &e;
    }
    return nullptr;
}

// A small dialog laid out as the program's forms are: a value, two buttons and a label.
struct Sample
{
    QDialog dialog;
    QSpinBox *spin = new QSpinBox;
    QPushButton *ok = new QPushButton(QStringLiteral("Confirm"));
    QPushButton *cancel = new QPushButton(QStringLiteral("Cancel"));
    QLabel *label = new QLabel(QStringLiteral("Field Trim:"));
    QTableWidget *table = new QTableWidget(1, 2);

    Sample()
    {
        spin->setObjectName(QStringLiteral("spFieldTuning"));
        spin->setRange(-128, 127);
        ok->setObjectName(QStringLiteral("btnOK"));
        cancel->setObjectName(QStringLiteral("btnCancel"));
        label->setObjectName(QStringLiteral("lblField"));
        auto *row = new QHBoxLayout;
        row->addWidget(label);
        row->addWidget(spin);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        table->setObjectName(QStringLiteral("twUsers"));
        table->setHorizontalHeaderLabels({QStringLiteral("User Name"), QStringLiteral("Password")});
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("admin")));
        table->resizeColumnsToContents();
        auto *all = new QVBoxLayout(&dialog);
        all->addLayout(row);
        all->addWidget(table);
        all->addLayout(buttons);
        dialog.resize(320, 200);
    }
};

} // namespace

class tst_DialogLooks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void checkFindsFaults_data();
    void checkFindsFaults();
    void tamperedCopyOfADialogFails_data();
    void tamperedCopyOfADialogFails();
    void everyLauncherIsOnTheShelf();
    void expectedFailuresNameShelfDialogs();
    void dialogs_data();
    void dialogs();

private:
    std::unique_ptr<TempProgramRoot> root;
};

void tst_DialogLooks::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    // Thousands of debug lines would only slow the run down.
    QLoggingCategory::setFilterRules(QStringLiteral("wall.*.debug=false"));
    // Searches the dialogs may start stay on loopback and join nothing.
    qputenv("WALLCLIENT_SEARCH_BROADCAST", "127.0.0.1:58000");
    qputenv("WALLCLIENT_SEARCH_MULTICAST", "127.0.0.1:57001");
    qputenv("WALLCLIENT_SEARCH_LISTEN", "57000");
    qputenv("WALLCLIENT_SEARCH_JOIN", "0");
    root.reset(new TempProgramRoot);
    QVERIFY(root->isValid());
}

void tst_DialogLooks::cleanupTestCase()
{
    root.reset();
}

void tst_DialogLooks::checkFindsFaults_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // a part of the one finding; empty: none

    QTest::newRow("as laid out") << "" << "en" << "";
    QTest::newRow("spin box narrowed") << "narrow spin" << "en"
                                       << "Sample / en / spFieldTuning / shows 3 of 4 characters of \"-128\"";
    QTest::newRow("button moved over another") << "move button" << "en"
                                               << "Sample / en / btnCancel / overlaps btnOK by";
    QTest::newRow("label cut") << "narrow label" << "en" << "Sample / en / lblField / text \"Field Trim:\" needs";
    QTest::newRow("header section narrowed") << "narrow header" << "en"
                                             << "Sample / en / QHeaderView in twUsers / section 0 \"User Name\" needs";
    QTest::newRow("cell narrowed") << "narrow cell" << "en" << "Sample / en / twUsers / cell (0,0) \"admin\" needs";
    QTest::newRow("button outside the dialog") << "button out" << "en"
                                               << "Sample / en / btnCancel / lies outside its parent";
    QTest::newRow("Chinese in English") << "chinese" << "en" << "Sample / en / btnOK / Chinese text \"确定\"";
    QTest::newRow("English left in Chinese") << "english" << "zh"
                                             << "Sample / zh / btnOK / untranslated \"Source Size\"";
}

// The check catches each kind of fault on a small dialog, and only that fault.
void tst_DialogLooks::checkFindsFaults()
{
    QFETCH(QString, change);
    QFETCH(QString, language);
    QFETCH(QString, expected);

    DialogShelf::Language lang(language);
    QVERIFY(lang.ok);
    Sample s;
    s.dialog.setStyleSheet(Globals::getStyleSheet());
    s.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.dialog));
    if (change == QLatin1String("narrow spin")) {
        // Three of "-128" fit: the width at which the operator saw "-12".
        const QFontMetrics fm = s.spin->fontMetrics();
        const int spare = s.spin->width() - s.spin->findChild<QLineEdit *>()->width();
        s.spin->setFixedWidth(spare + fm.horizontalAdvance(QStringLiteral("-12")) + 4 + 2);
    } else if (change == QLatin1String("move button")) {
        s.cancel->move(s.ok->pos() + QPoint(s.ok->width() / 2, 0));
    } else if (change == QLatin1String("narrow label")) {
        s.label->setFixedWidth(s.label->fontMetrics().horizontalAdvance(QStringLiteral("Field")));
    } else if (change == QLatin1String("narrow header")) {
        s.table->setColumnWidth(0, s.table->fontMetrics().horizontalAdvance(QStringLiteral("User")));
        s.table->setItem(0, 0, nullptr);
    } else if (change == QLatin1String("narrow cell")) {
        s.table->setHorizontalHeaderLabels({QString(), QStringLiteral("Password")});
        s.table->setColumnWidth(0, s.table->fontMetrics().horizontalAdvance(QStringLiteral("ad")));
    } else if (change == QLatin1String("button out")) {
        s.cancel->move(s.dialog.width() - s.cancel->width() / 2, s.cancel->y());
    } else if (change == QLatin1String("chinese")) {
        s.ok->setText(QString::fromUtf8("确定"));
    } else if (change == QLatin1String("english")) {
        s.ok->setText(QStringLiteral("Source Size"));
    }
    layOut(&s.dialog);

    DialogShelf::Entry entry{QStringLiteral("Sample"), QString(), nullptr, {}};
    LooksCheck::Context context = DialogShelf::context(entry, language);
    if (language == QLatin1String("zh")) {
        // The catalogue must know the source text the row shows in English.
        QVERIFY(context.catalogue->contains(QStringLiteral("Source Size")));
    }
    const QStringList findings = LooksCheck::audit(&s.dialog, context);
    if (expected.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY2(!findings.isEmpty(), "the fault was not found");
    bool found = false;
    for (const QString &f : findings)
        found = found || f.startsWith(expected);
    QVERIFY2(found, qPrintable(findings.join(QLatin1Char('\n'))));
}

void tst_DialogLooks::tamperedCopyOfADialogFails_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as built") << "" << "";
    QTest::newRow("spin box narrowed") << "narrow spin"
                                       << "CFGSoftFunction / en / spinBox / shows 1 of 2 characters of \"32\"";
    QTest::newRow("button moved over another") << "move button"
                                               << "CFGSoftFunction / en / pbtnSetting / overlaps spinBox by";
}

// A passing dialog of the shelf fails once one of its spin boxes is narrowed or one of its
// buttons is moved over its neighbour.
void tst_DialogLooks::tamperedCopyOfADialogFails()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);
    const DialogShelf::Entry *entry = nullptr;
    for (const DialogShelf::Entry &e : DialogShelf::entries()) {
        if (e.name == QLatin1String("CFGSoftFunction"))
            entry = &e;
    }
    QVERIFY(entry);
    DialogShelf::Language lang(QStringLiteral("en"));
    std::unique_ptr<QWidget> w(entry->make());
    QVERIFY(DialogShelf::show(w.get()));
    auto *spin = w->findChild<QSpinBox *>(QStringLiteral("spinBox"));
    auto *button = w->findChild<QPushButton *>(QStringLiteral("pbtnSetting"));
    QVERIFY(spin && button);
    if (change == QLatin1String("narrow spin")) {
        const int spare = spin->width() - spin->findChild<QLineEdit *>()->width();
        spin->setFixedWidth(spare + spin->fontMetrics().horizontalAdvance(QStringLiteral("3")) + 4 + 1);
    } else if (change == QLatin1String("move button")) {
        button->move(spin->geometry().center().x(), button->y());
    }
    layOut(w.get());
    const QStringList findings = LooksCheck::audit(w.get(), DialogShelf::context(*entry, QStringLiteral("en")));
    if (expected.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
        return;
    }
    bool found = false;
    for (const QString &f : findings)
        found = found || f.startsWith(expected);
    QVERIFY2(found, qPrintable(findings.join(QLatin1Char('\n'))));
    for (const QString &f : findings)
        qInfo().noquote() << f;
}

// Every toolbar launcher that opens a dialog has its dialog on the shelf.
void tst_DialogLooks::everyLauncherIsOnTheShelf()
{
    QStringList missing;
    for (const QString &button : Appproject::launcherButtons()) {
        if (button == QLatin1String("btnStreamPreview")) // a switch, no dialog
            continue;
        bool on = false;
        for (const DialogShelf::Entry &e : DialogShelf::entries())
            on = on || e.opener.startsWith(button);
        if (!on)
            missing << button;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void tst_DialogLooks::expectedFailuresNameShelfDialogs()
{
    for (const Expected &e : kExpected) {
        if (!*e.dialog)
            continue;
        bool on = false;
        for (const DialogShelf::Entry &entry : DialogShelf::entries())
            on = on || entry.name == QLatin1String(e.dialog);
        QVERIFY2(on, e.dialog);
        QVERIFY2(qstrcmp(e.language, "*") == 0 || DialogShelf::languages().contains(QLatin1String(e.language)),
                 e.language);
        QVERIFY2(*e.reason, e.dialog);
    }
}

void tst_DialogLooks::dialogs_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("language");
    const QList<DialogShelf::Entry> &all = DialogShelf::entries();
    for (const QString &language : DialogShelf::languages()) {
        for (int i = 0; i < all.size(); ++i)
            QTest::addRow("%s %s", qPrintable(all.at(i).name), qPrintable(language)) << i << language;
    }
}

void tst_DialogLooks::dialogs()
{
    QFETCH(int, index);
    QFETCH(QString, language);
    const DialogShelf::Entry &entry = DialogShelf::entries().at(index);

    DialogShelf::Language lang(language);
    QVERIFY(lang.ok);
    std::unique_ptr<QWidget> w(entry.make());
    QVERIFY(DialogShelf::show(w.get()));
    const QStringList findings = DialogShelf::auditPages(w.get(), DialogShelf::context(entry, language));
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A wall of 144 tiles can give thousands; the first ones tell what is wrong.
    const int kShown = 30;
    for (int i = 0; i < findings.size() && i < kShown; ++i)
        qInfo().noquote() << findings.at(i);
    if (findings.size() > kShown)
        qInfo().noquote() << "..." << findings.size() - kShown << "more";
    if (const Expected *e = expectedFor(entry.name, language))
        QEXPECT_FAIL("", e->reason, Continue);
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 findings").arg(findings.size())));
}

QTEST_MAIN(tst_DialogLooks)
#include "tst_dialoglooks.moc"
