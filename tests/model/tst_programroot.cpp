/*
 * Checks that ProgramRoot follows the directory TempProgramRoot sets up, for its path, for file
 * names with or without a leading slash, and for the working directory.
 */
#include <QTest>

#include "model/programroot.h"
#include "tests/support/tempprogramroot.h"

class TestProgramRoot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsEnvironment();
};

void TestProgramRoot::followsEnvironment()
{
    TempProgramRoot root;
    QVERIFY(root.isValid());
    QCOMPARE(ProgramRoot::path(), QDir(root.path()).absolutePath());
    QCOMPARE(ProgramRoot::filePath("/AppInfo/x.data"), root.filePath("AppInfo/x.data"));
    QCOMPARE(ProgramRoot::filePath("AppInfo/x.data"), root.filePath("AppInfo/x.data"));
    QVERIFY(ProgramRoot::enter());
    // The system may report the current directory with symbolic links resolved, hence the
    // canonical path.
    QCOMPARE(QDir::currentPath(), QDir(root.path()).canonicalPath());
}

QTEST_GUILESS_MAIN(TestProgramRoot)
#include "tst_programroot.moc"
