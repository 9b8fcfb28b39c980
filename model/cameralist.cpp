/*
 * Reads and writes the camera list, one text line per camera, and builds a camera's stream address
 * and the masked form of an address. load sends each line through parseRecord and save joins the
 * lines of formatRecord; both take the keys and their order from kKeys, so a change there changes
 * the file format in both directions. Nothing is kept between calls.
 */
#include "model/cameralist.h"

#include "model/logwhere.h"
#include "model/safefile.h"
#include "model/streamaddress.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

namespace CameraList {

namespace {

// Index of the group field, and so also the number of fields in a line without one: 7, or 8 with a
// group.
constexpr int kGroupField = 7;
const char *const kKeys[] = {"describe=", "url=", "user=", "key=", "rtspurl=", "mainStream=", "subStream=", "groupName="};

// Cuts at the first "=" only, so "url=a?ch=1" gives "a?ch=1" with its own "=" kept.
QString valueOf(const QStringList &fields, int position)
{
    if (position >= fields.size())
        return QString();
    const QString &field = fields.at(position);
    const int eq = field.indexOf(QLatin1Char('='));
    return eq < 0 ? field : field.mid(eq + 1);
}

} // namespace

QString streamAddress(const Record &record)
{
    return StreamAddress::withCredentials(record.url, record.user, record.key);
}

QString displayAddress(const QString &address)
{
    const StreamAddress::Parts p = StreamAddress::parse(address);
    if (!p.hasUserInfo)
        return address;
    if (p.user.isEmpty() && p.password.isEmpty())
        return p.prefix + p.host + p.rest;
    return p.prefix + QLatin1String("***@") + p.host + p.rest;
}

// hasGroup is not compared: a seven-field line that took the default group equals an eight-field
// line naming the same group.
bool Record::operator==(const Record &o) const
{
    return name == o.name && url == o.url && user == o.user && key == o.key && rtspUrl == o.rtspUrl
           && mainStream == o.mainStream && subStream == o.subStream && group == o.group;
}

bool parseRecord(const QString &line, const QString &defaultGroup, Record *record)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // An empty value keeps its place, since "user=" is still a field; the two TABs at the line end
    // add none because empty parts are skipped.
    const QStringList fields = line.split(space, Qt::SkipEmptyParts);
    if (fields.size() < kGroupField || fields.size() > kGroupField + 1)
        return false;
    // The keys are checked before the first assignment, so *record is unchanged when false is
    // returned.
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields.at(i).startsWith(QLatin1String(kKeys[i])))
            return false;
    }
    record->name = valueOf(fields, 0);
    record->url = valueOf(fields, 1);
    record->user = valueOf(fields, 2);
    record->key = valueOf(fields, 3);
    record->rtspUrl = valueOf(fields, 4);
    record->mainStream = valueOf(fields, 5);
    record->subStream = valueOf(fields, 6);
    record->hasGroup = fields.size() > kGroupField;
    record->group = record->hasGroup ? valueOf(fields, kGroupField) : defaultGroup;
    return true;
}

QString formatRecord(const Record &r)
{
    using StreamAddress::encodeBlanks;
    using StreamAddress::withoutCredentials;
    const QString values[] = {r.name, encodeBlanks(r.url), r.user, r.key, encodeBlanks(withoutCredentials(r.rtspUrl)),
                              encodeBlanks(withoutCredentials(r.mainStream)),
                              encodeBlanks(withoutCredentials(r.subStream)), r.group};
    QString line;
    // The group is written even if hasGroup is false, so an older seven-field line gains its group
    // when the list is saved.
    for (int i = 0; i < 8; ++i)
        line += QLatin1String(kKeys[i]) + values[i] + QLatin1String("\t\t");
    return line;
}

QList<Record> load(const QString &path, const QString &defaultGroup)
{
    // The list is a small text file; anything larger is not a camera list.
    constexpr qint64 kMaxSize = 16 * 1024 * 1024;
    QList<Record> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << LOG_WHERE("CFGOnvifConfig::initModelFromFile", __LINE__)
                 << "Cannot open file for reading:" << file.errorString();
        return records;
    }
    if (file.size() > kMaxSize) {
        qWarning() << LOG_WHERE("CFGOnvifConfig::initModelFromFile", __LINE__) << "file too large, not read:" << path;
        file.close();
        SafeFile::keepDamaged(path, "CFGOnvifConfig::initModelFromFile");
        return records;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNumber = 0;
    int skipped = 0;
    QString line;
    while (in.readLineInto(&line)) {
        ++lineNumber;
        Record r;
        if (parseRecord(line, defaultGroup, &r)) {
            records << r;
        } else if (!line.trimmed().isEmpty()) {
            ++skipped;
            qWarning() << LOG_WHERE("CFGOnvifConfig::initModelFromFile", __LINE__) << "line" << lineNumber
                       << "cannot be read, skipped";
        }
    }
    file.close();
    if (skipped > 0)
        SafeFile::keepDamaged(path, "CFGOnvifConfig::initModelFromFile");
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
    // Set before the text goes in, because it holds passwords and the temporary file must not be
    // open to others by then.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(text.toUtf8());
    // QSaveFile remembers a failed write and then refuses to commit, so the result of write is not
    // needed; the old file stays as it was.
    if (!file.commit()) {
        qWarning() << LOG_WHERE("CFGOnvifConfig::saveModelToFile", __LINE__)
                   << "Cannot open file for writing:" << file.errorString();
        return false;
    }
    return true;
}

} // namespace CameraList
