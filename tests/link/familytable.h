#pragma once

#include "tests/support/buildertable.h"

#include <QObject>

// The table tests that every command family test runs: the builders queue the expected texts
// for the rows they accept, and every builder the family names is called by a row. A family's
// test derives from this class and hands it its rows; QtTest runs these inherited slots along
// with the family's own. Each test starts with the gate open.
class FamilyTableTest : public QObject
{
    Q_OBJECT
public:
    using Rows = QVector<BuilderCase> (*)();

protected:
    FamilyTableTest(Rows valid, QList<QByteArray> family);

    // The family's own set-up after the gate is open.
    virtual void prepare() {}

private Q_SLOTS:
    void init();
    void builds_data();
    void builds();
    void everyBuilderIsCovered();

private:
    Rows valid;
    QList<QByteArray> family;
};

// The same, and the rows a family's builders refuse leave nothing queued and a log line.
class RefusalTableTest : public FamilyTableTest
{
    Q_OBJECT
protected:
    RefusalTableTest(Rows valid, Rows refused, QList<QByteArray> family);

private Q_SLOTS:
    void refuses_data();
    void refuses();

private:
    Rows refused;
};
