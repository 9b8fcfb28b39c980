#include "model/cameralist.h"

#include "model/logwhere.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace CameraList {

namespace {

constexpr int kGroupField = 7;

QString valueOf(const QStringList &fields, int position)
{
    if (position >= fields.size())
        return QString();
    const QString &field = fields.at(position);
    const int eq = field.indexOf(QLatin1Char('='));
    return eq < 0 ? field : field.mid(eq + 1);
}

} // namespace

bool isEmptyList(const QStringList &lines)
{
    return lines.isEmpty() || lines.first() == QLatin1String("null");
}

Entry parseLine(const QString &line)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList fields = line.split(space, Qt::SkipEmptyParts);
    Entry e;
    e.fieldCount = fields.size();
    e.description = valueOf(fields, 0);
    e.url = valueOf(fields, 1);
    e.user = valueOf(fields, 2);
    e.key = valueOf(fields, 3);
    e.hasGroup = fields.size() > kGroupField;
    if (e.hasGroup)
        e.group = valueOf(fields, kGroupField);
    return e;
}

QString streamAddress(const Entry &entry)
{
    QUrl url(entry.url, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty()) {
        qWarning() << LOG_WHERE("CameraList::streamAddress", __LINE__)
                   << "address without a host, kept without credentials:"
                   << displayAddress(entry.url);
        return entry.url;
    }
    // Both are set even when empty, so an address without credentials reads "scheme://:@host"
    // as the processor has always been given it.
    // (A null text would remove the user info instead of setting it empty.)
    const QString empty = QStringLiteral("");
    url.setUserName(entry.user.isNull() ? empty : entry.user, QUrl::DecodedMode);
    url.setPassword(entry.key.isNull() ? empty : entry.key, QUrl::DecodedMode);
    return url.toString(QUrl::FullyEncoded);
}

QString displayAddress(const QString &address)
{
    QUrl url(address, QUrl::TolerantMode);
    if (url.isValid() && !url.host().isEmpty()) {
        if (url.userName().isEmpty() && url.password().isEmpty())
            return url.adjusted(QUrl::RemoveUserInfo).toString(QUrl::FullyEncoded);
        url.setUserInfo(QString());
        const QString plain = url.toString(QUrl::FullyEncoded);
        const int slashes = plain.indexOf(QLatin1String("//"));
        if (slashes >= 0)
            return plain.left(slashes + 2) + QLatin1String("***@") + plain.mid(slashes + 2);
        return plain;
    }
    // Not an address QUrl can take apart: hide everything up to the last "@".
    const int at = address.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return address;
    const int slashes = address.indexOf(QLatin1String("//"));
    const int start = (slashes >= 0 && slashes < at) ? slashes + 2 : 0;
    return address.left(start) + QLatin1String("***") + address.mid(at);
}

bool Record::operator==(const Record &o) const
{
    return name == o.name && url == o.url && user == o.user && key == o.key && rtspUrl == o.rtspUrl
           && mainStream == o.mainStream && subStream == o.subStream && group == o.group;
}

bool parseRecord(const QString &line, const QString &defaultGroup, Record *record)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList fields = line.split(space, Qt::SkipEmptyParts);
    if (fields.size() < kGroupField)
        return false;
    record->name = valueOf(fields, 0);
    record->url = valueOf(fields, 1);
    record->user = valueOf(fields, 2);
    record->key = valueOf(fields, 3);
    record->rtspUrl = valueOf(fields, 4);
    record->mainStream = valueOf(fields, 5);
    record->subStream = valueOf(fields, 6);
    record->group = fields.size() > kGroupField ? valueOf(fields, kGroupField) : defaultGroup;
    return true;
}

QString formatRecord(const Record &r)
{
    const QString values[] = {r.name, r.url, r.user, r.key, withoutCredentials(r.rtspUrl),
                              withoutCredentials(r.mainStream), withoutCredentials(r.subStream), r.group};
    const char *const keys[] = {"describe=", "url=", "user=", "key=", "rtspurl=", "mainStream=", "subStream=",
                                "groupName="};
    QString line;
    for (int i = 0; i < 8; ++i)
        line += QLatin1String(keys[i]) + values[i] + QLatin1String("\t\t");
    return line;
}

QList<Record> load(const QString &path, const QString &defaultGroup)
{
    QList<Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << LOG_WHERE("CFGOnvifConfig::initModelFromFile", __LINE__)
                 << "Cannot open file for reading:" << file.errorString();
        return records;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    int skipped = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        Record r;
        if (!parseRecord(line, defaultGroup, &r)) {
            if (!line.trimmed().isEmpty()) {
                ++skipped;
                qWarning() << LOG_WHERE("CFGOnvifConfig::initModelFromFile", __LINE__) << "line" << lineNumber
                           << "has too few fields, skipped";
            }
            continue;
        }
        records << r;
    }
    file.close();
    if (skipped > 0) {
        const QString kept = path + QLatin1String(".damaged");
        QFile::remove(kept);
        if (QFile::copy(path, kept))
            qWarning().noquote() << LOG_WHERE("CFGOnvifConfig::initModelFromFile") << "the camera list with its skipped"
                                 << "lines is kept as" << kept;
    }
    return records;
}

bool save(const QString &path, const QList<Record> &records)
{
    QString text;
    for (const Record &r : records)
        text += formatRecord(r) + QLatin1Char('\n');
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << LOG_WHERE("CFGOnvifConfig::saveModelToFile", __LINE__)
                   << "Cannot open file for writing:" << file.errorString();
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text.toUtf8());
    if (!file.commit()) {
        qWarning() << LOG_WHERE("CFGOnvifConfig::saveModelToFile", __LINE__)
                   << "Cannot open file for writing:" << file.errorString();
        return false;
    }
    return true;
}

QString insertCredentials(const QString &address, const QString &user, const QString &password)
{
    const int slashes = address.indexOf(QLatin1String("//"));
    if (slashes < 0)
        return address;
    return address.left(slashes + 2) + QStringLiteral("%1:%2@").arg(user, password) + address.mid(slashes + 2);
}

QString withoutCredentials(const QString &address)
{
    const int slashes = address.indexOf(QLatin1String("//"));
    const int start = slashes < 0 ? 0 : slashes + 2;
    int end = address.indexOf(QLatin1Char('/'), start);
    if (end < 0)
        end = address.size();
    const int at = address.lastIndexOf(QLatin1Char('@'), end - 1);
    if (at < start)
        return address;
    return address.left(start) + address.mid(at + 1);
}

} // namespace CameraList
