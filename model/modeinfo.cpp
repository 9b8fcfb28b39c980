/*
 * Stores saved scenes in a binary stream and reads them back, from a single record up to the scene
 * file of all walls. The file functions wrap the all-walls functions, which in turn use the record
 * operators for each scene. Fields must be read in the order they are written.
 */
#include "model/modeinfo.h"

#include "model/recordread.h"
#include "model/streamutil.h"
#include "model/logcategory.h"

using StreamUtil::readRecord;

QDataStream &operator<<(QDataStream &s, const ModeInfo &r)
{
    s << r.number << r.name;
    writeWindowList(s, r.winList);
    s << r.picPath;
    StreamUtil::writeList(s, r.decList);
    return s;
}

QDataStream &operator>>(QDataStream &s, ModeInfo &r)
{
    return readRecord(s, r, [&s](ModeInfo &t) {
        s >> t.number >> t.name;
        readWindowList(s, t.winList);
        s >> t.picPath;
        StreamUtil::readList(s, t.decList);
    });
}

QDataStream &operator<<(QDataStream &s, const ExternModeInfo &r)
{
    s << r.number << r.name;
    StreamUtil::writeList(s, r.outputs);
    s << r.picPath;
    return s;
}

QDataStream &operator>>(QDataStream &s, ExternModeInfo &r)
{
    return readRecord(s, r, [&s](ExternModeInfo &t) {
        s >> t.number >> t.name;
        StreamUtil::readList(s, t.outputs);
        s >> t.picPath;
    });
}

namespace SceneLists {

void writeAllWalls(QDataStream &s, const QList<QList<ModeInfo>> &walls)
{
    s << quint32(walls.size());
    for (const QList<ModeInfo> &scenes : walls)
        StreamUtil::writeList(s, scenes);
}

bool readAllWalls(QDataStream &s, QList<QList<ModeInfo>> &walls)
{
    quint32 n = 0;
    s >> n;
    if (s.status() != QDataStream::Ok)
        return false;
    // The count is checked before the loop uses it. The status is set by hand because the reads
    // themselves succeeded and readSceneFile ignores the returned bool, so the failure has to show
    // in the stream.
    if (n > StreamUtil::kMaxListCount) {
        qCWarning(lcModel) << LOG_WHERE("SceneLists::readAllWalls") << "wall count" << n << "above limit"
                   << StreamUtil::kMaxListCount;
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    QList<QList<ModeInfo>> tmp;
    for (quint32 i = 0; i < n; ++i) {
        QList<ModeInfo> scenes;
        // If the second of three walls fails, the first is dropped too, and the caller's list
        // stays as it was.
        if (!StreamUtil::readList(s, scenes))
            return false;
        tmp.append(scenes);
    }
    walls = tmp;
    return true;
}

SafeFile::ReadResult readSceneFile(const QString &path, QList<QList<ModeInfo>> &walls, const char *where,
                                   const QString &openFailText)
{
    QList<QList<ModeInfo>> read;
    const SafeFile::ReadResult result = SafeFile::readStream(
        path,
        [&read](QDataStream &in) {
            // The version must be set before the first read and match the one in writeSceneFile,
            // since it governs how Qt types are laid out; the default would change with the Qt
            // library in use.
            in.setVersion(QDataStream::Qt_5_2);
            readAllWalls(in, read);
        },
        where, openFailText);
    // The lambda may have filled `read` even though the result is not Ok, so the caller's list is
    // touched only here.
    if (result == SafeFile::ReadResult::Ok)
        walls = read;
    return result;
}

bool writeSceneFile(const QString &path, const QList<QList<ModeInfo>> &walls, const char *where,
                    const QString &openFailText)
{
    return SafeFile::writeStream(
        path,
        [&walls](QDataStream &out) {
            out.setVersion(QDataStream::Qt_5_2);
            writeAllWalls(out, walls);
        },
        where, openFailText);
}

} // namespace SceneLists
