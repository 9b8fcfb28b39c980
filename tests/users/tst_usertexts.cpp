/*
 * Loads the translation catalogues from the embedded resources and checks selected texts, then
 * builds a login form under the English one and reads its captions. The table test asks a
 * QTranslator directly; the form test installs it in the application, which all widgets share, and
 * takes it out again at the end.
 */
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "resources/resources.h"
#include "tests/users/userfixture.h"
#include "users/qlogin.h"

// The login and user dialogs' texts in the three catalogues.
class TestUserTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the other slots; the catalogues are opened by resource path and need the
    // resources registered first.
    void initTestCase() { initResources(); }
    void catalogue_data();
    void catalogue();
    void loginFormFollowsLanguage();
};

// Context and source together form the lookup key, so both must match the catalogue exactly, down
// to colons and capitals.
void TestUserTexts::catalogue_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    const auto u = [](const char *s) { return QString::fromUtf8(s); };
    QTest::newRow("English login title") << "English.qm" << "Qlogin" << u("登陆") << "Login";
    QTest::newRow("English refusal") << "English.qm" << "Qlogin" << "user name or password error!"
                                     << "Incorrect User Name Or Password!";
    QTest::newRow("English warning title") << "English.qm" << "Qlogin" << "Warning:" << "Warning";
    QTest::newRow("English current user") << "English.qm" << "CFGUserManagement"
                                          << "Active User:" << "Current User:";
    QTest::newRow("English wall right") << "English.qm" << "CFGUserManagement" << u("切换信号")
                                        << "Channel Switch";
    QTest::newRow("English mismatch") << "English.qm" << "CFGUserPermissionAdd"
                                      << "Password is not the same!"
                                      << "Two passwords do not match!";
    // Source and expected text are equal on purpose: a missing entry would give an empty string,
    // so this shows that the entry exists.
    QTest::newRow("Simplified keeps source") << "Simplified.qm" << "Qlogin" << u("演示模式")
                                             << u("演示模式");
    QTest::newRow("Simplified refusal") << "Simplified.qm" << "Qlogin"
                                        << "user name or password error!"
                                        << u("用户名或密码错误！");
    QTest::newRow("Traditional password") << "Traditional.qm" << "CFGUserManagement"
                                          << u("修改密码") << u("修改密碼");
    QTest::newRow("Traditional exists") << "Traditional.qm" << "CFGUserPermissionAdd"
                                        << "This user already exists!"
                                        << u("該使用者已存在！");
}

void TestUserTexts::catalogue()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator t;
    QVERIFY(t.load(QStringLiteral(":/Translation/Translation/") + file));
    // A direct lookup does not fall back to the source text as tr() does, so a gap in the
    // catalogue fails here.
    QCOMPARE(t.translate(context.toLatin1().constData(), source.toUtf8().constData()), expected);
}

void TestUserTexts::loginFormFollowsLanguage()
{
    UserFixture f;
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/Translation/Translation/English.qm")));
    // Installed before the form is built, so that its texts are already English when it sets them.
    QCoreApplication::installTranslator(&english);
    Qlogin login;
    QCOMPARE(login.findChild<QPushButton *>(QStringLiteral("btnLogin"))->text(),
             QStringLiteral("Login"));
    QCOMPARE(login.windowTitle(), QStringLiteral("VideoWall Controller"));
    // Keeps English from leaking into whatever runs later in the same process.
    QCoreApplication::removeTranslator(&english);
}

QTEST_MAIN(TestUserTexts)
#include "tst_usertexts.moc"
