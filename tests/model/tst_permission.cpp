/*
 * Checks accounts and their rights: the stored byte layout, the built-in accounts, password
 * hashing, login and list edits. Sample accounts are built afresh for each use, so a test can
 * change one and still compare with a new copy. Stream tests put a check function into each row,
 * which the matching slot runs through StreamChecks. Password tests go from hashing and verifying
 * single texts to the account functions that use them, including the replacement of plain stored
 * passwords by hashes. Tests that need settings work under a temporary program root.
 */
#include <QDataStream>
#include <QTest>

#include "model/passwordhash.h"
#include "model/permission.h"
#include "tests/support/bytebuilder.h"
#include "tests/support/streamchecks.h"
#include "tests/support/tempprogramroot.h"

class TestPermission : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void goldenBytes();
    void deviceRightsFourthByteDecidesCbd_data();
    void deviceRightsFourthByteDecidesCbd();
    void roundTrip_data();
    void roundTrip();
    void badInputLeavesTarget_data();
    void badInputLeavesTarget();
    void builtinAccounts_data();
    void builtinAccounts();
    void builtinPasswordsFromSettings();
    void hashIsSaltedAndVerifies();
    void verifyCases_data();
    void verifyCases();
    void legacyPasswordsHashedOnce();
    void findLogin();
    void listEditsOutsideRangeRefused();
};

// Returns an equal value on each call, which checks such as t == sampleUser() rely on. The
// password is plain text, so the account also serves as a legacy one.
static Permission sampleUser()
{
    Permission p;
    p.level = 1;
    p.creator = QStringLiteral("super");
    p.userName = QStringLiteral("op");
    p.password = QStringLiteral("pw");
    p.software.SoftFunction = true;
    p.software.FileImport = true;
    p.machine.SpliceConfig = true;
    p.machine.CBDConfig = true;
    p.machine.CycleMode = true;
    p.machine.Resolution = true;
    WallPermission w;
    w.Enable = true;
    w.CloseWin = true;
    // One wall with two rights and one with none, so that swapped walls would change the bytes.
    p.wallRights = {w, WallPermission::all(false)};
    return p;
}

// Hash texts made with few iterations keep the tests quick; a hash text given as a built-in
// password is stored as it is.
static PasswordHash::BuiltinPasswords cheapPasswords()
{
    // Static, so the three hashes are computed once and later calls return the same texts,
    // although hash() salts each result.
    static const PasswordHash::BuiltinPasswords pw{PasswordHash::hash(QStringLiteral("s1"), 1000),
                                                   PasswordHash::hash(QStringLiteral("a1"), 1000),
                                                   PasswordHash::hash(QString(), 1000)};
    return pw;
}

void TestPermission::goldenBytes()
{
    ByteBuilder b;
    // Software: SoftFunction, storedFlag, FileExport, FileImport, About.
    b.boolean(true).boolean(false).boolean(false).boolean(true).boolean(false);
    // Device: SpliceConfig, ChannelConfig, CBDConfig, CBDConfig, BackgroundConfig, OSDConfig,
    // AddResolution, CreateMode, SpliceCtrl, AdjustColor, AdjustColor_2, Shield, SignalPreview,
    // CycleMode, SettingFusion, SettingBandRH4, LedSyncLock, spare16, ReturnBoardInfo, spare18,
    // Resolution.
    for (bool v : {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1})
        b.boolean(v);
    // The wall count, then ten booleans for each wall. In the first wall the two ones are Enable
    // and CloseWin; the second wall is all zeros.
    b.u32(2);
    for (bool v : {1, 0, 0, 0, 0, 0, 0, 0, 0, 1})
        b.boolean(v);
    for (int i = 0; i < 10; ++i)
        b.boolean(false);
    // The password is stored before the user name, and the level stands between user name and
    // creator.
    b.str("pw").str("op").i32(1).str("super");

    const QByteArray bytes = streamBytes(sampleUser());
    QCOMPARE(bytes.toHex(), b.bytes().toHex());
    // left() returns fewer bytes when the array is shorter, so this requires at least 26 bytes: 5
    // software rights and 21 device rights.
    QCOMPARE(bytes.left(26).size(), 5 + 21);
}

// The writer puts CBDConfig into both the third and the fourth byte. Only hand-built bytes can
// make the two differ and show which one the reader keeps: "1 0" must give false.
void TestPermission::deviceRightsFourthByteDecidesCbd_data()
{
    QTest::addColumn<bool>("third");
    QTest::addColumn<bool>("fourth");
    QTest::newRow("0 1") << false << true;
    QTest::newRow("1 0") << true << false;
    QTest::newRow("1 1") << true << true;
}

void TestPermission::deviceRightsFourthByteDecidesCbd()
{
    QFETCH(bool, third);
    QFETCH(bool, fourth);
    // Every other right set, so a shift in the reader would show.
    ByteBuilder b;
    b.boolean(true).boolean(true).boolean(third).boolean(fourth);
    // Bytes 4 to 20 complete the 21 that a device record takes.
    for (int i = 4; i < 21; ++i)
        b.boolean(true);
    MachinePermission m;
    QCOMPARE(streamRead(b.bytes(), m), QDataStream::Ok);
    QCOMPARE(m.CBDConfig, fourth);
    QVERIFY(m.SpliceConfig && m.ChannelConfig && m.BackgroundConfig && m.Resolution
            && m.spareRight18 && m.ReturnBoardInfo);
}

void TestPermission::roundTrip_data()
{
    // The column has to exist before the calls below add rows to it.
    StreamChecks::checkColumn();
    StreamChecks::addRoundTrip("user", sampleUser());
    StreamChecks::addRoundTrip("default", Permission());
    const QList<Permission> builtins = Permissions::builtinAccounts(true, 6, cheapPasswords());
    StreamChecks::addRoundTrip("built-in super", builtins.at(0));
    StreamChecks::addRoundTrip("built-in user", builtins.at(2));
    // SoftFunction and FileImport are already set in the sample; the three set here make all five
    // software flags true.
    Permission odd = sampleUser();
    odd.software.storedFlag = true;
    odd.software.About = true;
    odd.software.FileExport = true;
    odd.machine.AdjustColor_2 = true;
    odd.machine.spareRight16 = true;
    // Text outside Latin-1, with the '$' that separates the parts of a hash text.
    odd.password = QString::fromUtf8("пароль$密码");
    odd.creator = QString();
    StreamChecks::addRoundTrip("every software right, unicode password", odd);
    MachinePermission m;
    m.SettingBandRH4 = true;
    m.LedSyncLock = true;
    StreamChecks::addRoundTrip("device rights", m);
    StreamChecks::addRoundTrip("wall rights", WallPermission::all(true));
}

void TestPermission::roundTrip()
{
    StreamChecks::runCheck();
}

void TestPermission::badInputLeavesTarget_data()
{
    StreamChecks::checkColumn();
    Permission keep;
    keep.userName = QStringLiteral("keep");
    StreamChecks::addCutsLeaveTarget("account", sampleUser(), keep);
    MachinePermission mkeep;
    // Shield is off in the default record being streamed, so a target overwritten by a cut read
    // would show.
    mkeep.Shield = true;
    StreamChecks::addCutsLeaveTarget("device rights", MachinePermission(), mkeep);

    QTest::newRow("huge wall count") << Check([] {
        ByteBuilder b;
        // The 5 software and 21 device booleans, so that the next four bytes are read as the wall
        // count.
        for (int i = 0; i < 26; ++i)
            b.boolean(true);
        b.u32(0xFFFFFFFFu);
        Permission t = sampleUser();
        // Expects ReadCorruptData, not ReadPastEnd, although no wall bytes follow: the count
        // itself must be rejected.
        QCOMPARE(streamRead(b.bytes(), t), QDataStream::ReadCorruptData);
        QVERIFY(t == sampleUser());
    });
}

void TestPermission::badInputLeavesTarget()
{
    StreamChecks::runCheck();
}

// One digit per right, in the order of the table of built-in rights: FileImport FileExport
// About SoftFunction | SpliceConfig ChannelConfig CBDConfig BackgroundConfig | CycleMode
// OSDConfig AddResolution SettingFusion | SettingBandRH4 CreateMode SpliceCtrl AdjustColor |
// AdjustColor_2 Shield SignalPreview LedSyncLock | spareRight16 ReturnBoardInfo spareRight18
// Resolution.
static QString rightsDigits(const Permission &p)
{
    const SoftwarePermission &s = p.software;
    const MachinePermission &m = p.machine;
    // 24 rights, in a different order from the stream. CBDConfig appears once, and storedFlag is
    // left out.
    const bool v[] = {s.FileImport, s.FileExport, s.About, s.SoftFunction, m.SpliceConfig,
                      m.ChannelConfig, m.CBDConfig, m.BackgroundConfig, m.CycleMode, m.OSDConfig,
                      m.AddResolution, m.SettingFusion, m.SettingBandRH4, m.CreateMode,
                      m.SpliceCtrl, m.AdjustColor, m.AdjustColor_2, m.Shield, m.SignalPreview,
                      m.LedSyncLock, m.spareRight16, m.ReturnBoardInfo, m.spareRight18,
                      m.Resolution};
    QString out;
    for (bool b : v)
        out += b ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Adjacent literals join into one text of 24 digits; each << starts the next column. In the full
// super row the zeros are SettingBandRH4, AdjustColor_2 and ReturnBoardInfo. The user account has
// the same three rights in both rows: About, CycleMode and CreateMode.
void TestPermission::builtinAccounts_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("superRights");
    QTest::addColumn<QString>("adminRights");
    QTest::addColumn<QString>("userRights");
    QTest::newRow("full") << true << "1111" "1111" "1111" "0111" "0111" "1011"
                          << "1110" "1111" "1111" "0110" "0100" "1011"
                          << "0010" "0000" "1000" "0100" "0000" "0000";
    QTest::newRow("not full") << false << "1111" "1101" "1110" "1110" "0011" "1011"
                              << "0010" "0101" "1100" "1100" "0010" "1010"
                              << "0010" "0000" "1000" "0100" "0000" "0000";
}

void TestPermission::builtinAccounts()
{
    QFETCH(bool, full);
    QFETCH(QString, superRights);
    QFETCH(QString, adminRights);
    QFETCH(QString, userRights);

    // The second argument is the number of walls; each account must come back with that many wall
    // rights.
    const QList<Permission> list = Permissions::builtinAccounts(full, 3 + 2, cheapPasswords());
    QCOMPARE(list.size(), 3);

    QCOMPARE(list[0].level, 0);
    // Each account names the one before it as its creator. The first has none before it and
    // carries a fixed name that is not in the list.
    QCOMPARE(list[0].creator, QStringLiteral("ULTIMATE"));
    QCOMPARE(list[0].userName, QStringLiteral("super"));
    QCOMPARE(list[1].level, 1);
    QCOMPARE(list[1].creator, QStringLiteral("super"));
    QCOMPARE(list[1].userName, QStringLiteral("admin"));
    QCOMPARE(list[2].level, 2);
    QCOMPARE(list[2].creator, QStringLiteral("admin"));
    QCOMPARE(list[2].userName, QStringLiteral("user"));

    QCOMPARE(rightsDigits(list[0]), superRights);
    QCOMPARE(rightsDigits(list[1]), adminRights);
    QCOMPARE(rightsDigits(list[2]), userRights);

    // The full flag and the level affect only software and device rights: even the user account
    // has every right on each wall.
    for (const Permission &p : list) {
        QCOMPARE(p.wallRights.size(), 5);
        for (const WallPermission &w : p.wallRights)
            QVERIFY(w == WallPermission::all(true));
        QVERIFY(PasswordHash::isHashed(p.password));
    }
    QVERIFY(PasswordHash::verify(QStringLiteral("s1"), list[0].password));
    QVERIFY(PasswordHash::verify(QStringLiteral("a1"), list[1].password));
    QVERIFY(PasswordHash::verify(QString(), list[2].password)); // the empty password is valid
    QVERIFY(!PasswordHash::verify(QStringLiteral("a1"), list[0].password));
}

void TestPermission::builtinPasswordsFromSettings()
{
    // Must exist before the first builtinPasswords() call, so that the settings are looked up
    // under the temporary directory.
    TempProgramRoot root;
    QVERIFY(root.isValid());

    // No settings file: the built-in defaults.
    PasswordHash::BuiltinPasswords pw = PasswordHash::builtinPasswords();
    QCOMPARE(pw.super, QStringLiteral("Kelpa472"));
    QCOMPARE(pw.admin, QStringLiteral("tulip"));
    QCOMPARE(pw.user, QString());
    // Called without passwords, so the accounts take those that builtinPasswords() finds.
    const QList<Permission> defaults = Permissions::builtinAccounts(false, 2);
    // Kept as they are: a start does no key stretching before the login.
    for (const Permission &p : defaults)
        QVERIFY(!PasswordHash::isHashed(p.password));
    QVERIFY(PasswordHash::verify(QStringLiteral("Kelpa472"), defaults[0].password));
    QVERIFY(PasswordHash::verify(QStringLiteral("tulip"), defaults[1].password));
    QVERIFY(PasswordHash::verify(QString(), defaults[2].password));

    // Settings override them; a hash text in the settings is taken as it is.
    const QString adminHash = PasswordHash::hash(QStringLiteral("n3w-admin"), 1000);
    // The hash text holds '$' and can hold the '=' of base64 padding; the check of pw.admin below
    // shows that the value comes back whole.
    QVERIFY(root.write("Document/config.ini",
                       QByteArray("[config]\nsuperPassword=other\nadminPassword=")
                           + adminHash.toLatin1() + "\nuserPassword=u\n"));
    // The second call has to see the file written since the first, so the passwords must not be
    // cached between calls.
    pw = PasswordHash::builtinPasswords();
    QCOMPARE(pw.super, QStringLiteral("other"));
    QCOMPARE(pw.admin, adminHash);
    QCOMPARE(pw.user, QStringLiteral("u"));
    const QList<Permission> custom = Permissions::builtinAccounts(true, 2);
    QVERIFY(PasswordHash::verify(QStringLiteral("other"), custom[0].password));
    // A password from the settings replaces the default; the default must no longer open the
    // account.
    QVERIFY(!PasswordHash::verify(QStringLiteral("Kelpa472"), custom[0].password));
    QCOMPARE(custom[1].password, adminHash);
    QVERIFY(PasswordHash::verify(QStringLiteral("n3w-admin"), custom[1].password));
    QVERIFY(PasswordHash::verify(QStringLiteral("u"), custom[2].password));
}

void TestPermission::hashIsSaltedAndVerifies()
{
    // Equal passwords give different texts because each hash gets its own salt. verify() takes the
    // salt from the stored text, so both still match.
    const QString a = PasswordHash::hash(QStringLiteral("secret"));
    const QString b = PasswordHash::hash(QStringLiteral("secret"));
    QVERIFY(a != b);
    QVERIFY(PasswordHash::isHashed(a));
    QVERIFY(PasswordHash::verify(QStringLiteral("secret"), a));
    QVERIFY(PasswordHash::verify(QStringLiteral("secret"), b));
    QVERIFY(!PasswordHash::verify(QStringLiteral("Secret"), a));
    QVERIFY(!a.contains(QStringLiteral("secret")));

    // The form is tag, iterations, salt and hash, joined by '$'. Base64 never contains that
    // character, so the split is unambiguous.
    const QStringList parts = a.split(QLatin1Char('$'));
    QCOMPARE(parts.size(), 4);
    QCOMPARE(parts[0], QStringLiteral("pbkdf2"));
    QCOMPARE(parts[1].toInt(), PasswordHash::kDefaultIterations);
    QCOMPARE(QByteArray::fromBase64(parts[2].toLatin1()).size(), PasswordHash::kSaltBytes);
    QCOMPARE(QByteArray::fromBase64(parts[3].toLatin1()).size(), PasswordHash::kHashBytes);
}

void TestPermission::verifyCases_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ok");

    // PBKDF2-HMAC-SHA256 ("password", "salt", 1 iteration) from the published test vectors.
    const QString vector = QStringLiteral("pbkdf2$1$") + QLatin1String(QByteArray("salt").toBase64())
        + QLatin1Char('$')
        + QLatin1String(QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b")
                            .toBase64());
    QTest::newRow("known vector") << "password" << vector << true;
    QTest::newRow("known vector, wrong") << "passwore" << vector << false;
    // Stored text without the tag is compared as plain text, exactly: case and trailing spaces
    // count.
    QTest::newRow("legacy plain") << "tulip" << "tulip" << true;
    QTest::newRow("legacy plain, case") << "Tulip" << "tulip" << false;
    QTest::newRow("legacy plain, spaces kept") << "tulip " << "tulip" << false;
    // An empty stored value stands for the empty password, not for a locked account.
    QTest::newRow("legacy empty") << "" << "" << true;
    QTest::newRow("legacy empty, typed") << "x" << "" << false;
    // The salt part consists of characters outside the base64 alphabet.
    QTest::newRow("tag, bad base64") << "password" << "pbkdf2$1$!!!$AAAA" << false;
    // Text that carries the tag but does not parse must not fall back to the plain comparison, or
    // typing the stored text itself would log in.
    QTest::newRow("tag, typed as text") << "pbkdf2$1$x$y" << "pbkdf2$1$x$y" << false;
    QString huge = vector;
    // 2000000000 still fits a signed 32-bit integer, so the refusal has to come from the bound on
    // iterations and not from a failed number conversion.
    huge.replace(QStringLiteral("pbkdf2$1$"), QStringLiteral("pbkdf2$2000000000$"));
    QTest::newRow("tag, iterations above bound") << "password" << huge << false;
    QString zero = vector;
    zero.replace(QStringLiteral("pbkdf2$1$"), QStringLiteral("pbkdf2$0$"));
    QTest::newRow("tag, zero iterations") << "password" << zero << false;
    // The salt is the valid base64 of "salt", but AAAA decodes to only 3 bytes. A comparison over
    // just the stored length would check far too little.
    QTest::newRow("tag, short hash") << "password" << "pbkdf2$1$c2FsdA==$AAAA" << false;
}

void TestPermission::verifyCases()
{
    QFETCH(QString, password);
    QFETCH(QString, stored);
    QFETCH(bool, ok);
    QCOMPARE(PasswordHash::verify(password, stored), ok);
}

void TestPermission::legacyPasswordsHashedOnce()
{
    // One account of each kind: a plain password, one already hashed, and an empty one.
    QList<Permission> list{sampleUser(), sampleUser(), sampleUser()};
    list[1].password = PasswordHash::hash(QStringLiteral("kept"), 1000);
    list[2].password = QString();
    // Hashing again would give a different text, so comparing the text itself shows that the entry
    // was left alone.
    const QString kept = list[1].password;

    // Counts the entries changed: the plain and the empty one. The second call below finds nothing
    // left to do and returns 0.
    QCOMPARE(Permissions::hashLegacyPasswords(list), 2);
    QVERIFY(PasswordHash::isHashed(list[0].password));
    QVERIFY(PasswordHash::verify(QStringLiteral("pw"), list[0].password));
    QCOMPARE(list[1].password, kept);
    QVERIFY(PasswordHash::verify(QString(), list[2].password));
    QCOMPARE(Permissions::hashLegacyPasswords(list), 0);
}

void TestPermission::findLogin()
{
    Permission a = sampleUser();
    a.userName = QStringLiteral("op");
    a.password = PasswordHash::hash(QStringLiteral("one"), 1000);
    Permission b = a;
    b.password = QStringLiteral("two"); // legacy plain
    Permission c = a;
    c.userName = QStringLiteral("other");
    // Three entries share the name "op": 1 and 3 are identical, and 2 has another password.
    QList<Permission> list{c, a, b, a};
    // Entries 1 and 3 both match; the first one wins.
    QCOMPARE(Permissions::findLogin(list, QStringLiteral("op"), QStringLiteral("one")), 1);
    QCOMPARE(Permissions::findLogin(list, QStringLiteral("other"), QStringLiteral("one")), 0);
    // User names are case-sensitive.
    QCOMPARE(Permissions::findLogin(list, QStringLiteral("OP"), QStringLiteral("one")), -1);
    QCOMPARE(Permissions::findLogin(list, QStringLiteral("op"), QStringLiteral("three")), -1);
    // A wrong password leaves a plain value as it is; the right one replaces it by its hash,
    // made at the full cost.
    QCOMPARE(list[2].password, QStringLiteral("two"));
    // Entry 1 has the same name but another password, so the search must go on past a failed
    // match.
    QCOMPARE(Permissions::findLogin(list, QStringLiteral("op"), QStringLiteral("two")), 2);
    QVERIFY(PasswordHash::isHashed(list[2].password));
    // Part 1 of the hash text is the iteration count. It shows that the new hash uses the default
    // and not the 1000 of the sample hashes.
    QCOMPARE(list[2].password.section(QLatin1Char('$'), 1, 1).toInt(), PasswordHash::kDefaultIterations);
    // The same password must now match through the hash that replaced the plain text.
    QCOMPARE(Permissions::findLogin(list, QStringLiteral("op"), QStringLiteral("two")), 2);
    QList<Permission> none;
    QCOMPARE(Permissions::findLogin(none, QString(), QString()), -1);
}

void TestPermission::listEditsOutsideRangeRefused()
{
    // Valid indexes are 0 and 1, so -1 and 2 are the nearest values outside on either side.
    QList<Permission> list{sampleUser(), Permission()};
    const QList<Permission> before = list;
    QVERIFY(!Permissions::removeAt(list, -1));
    QVERIFY(!Permissions::removeAt(list, 2));
    QVERIFY(!Permissions::replaceAt(list, 2, sampleUser()));
    QVERIFY(!Permissions::replaceAt(list, -1, sampleUser()));
    // One comparison after all four refused calls: neither the length nor an entry may have
    // changed.
    QCOMPARE(list, before);

    QVERIFY(Permissions::replaceAt(list, 1, sampleUser()));
    QVERIFY(list[1] == sampleUser());
    QVERIFY(Permissions::removeAt(list, 0));
    QCOMPARE(list.size(), 1);
}

QTEST_GUILESS_MAIN(TestPermission)
#include "tst_permission.moc"
