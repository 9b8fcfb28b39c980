// One reply key's parser over arbitrary fields: nothing may crash, and a refusal logs one line.
// The key is WALL_FUZZ_KEY, or without it the option -key=<key>.
#include "fuzz/fuzzoption.h"
#include "link/replyrecords.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

int g_lines = 0;
QString g_key;

void countLines(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++g_lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
#ifdef WALL_FUZZ_KEY
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    g_key = QStringLiteral(WALL_FUZZ_KEY);
#else
    g_key = QString::fromStdString(requiredFuzzOption(*argc, *argv, "key"));
#endif
    qInstallMessageHandler(countLines);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QStringList fields = text.split(QLatin1Char(','));
    g_lines = 0;
    const bool accepted = Reply::accepts(g_key, fields);
    if (g_lines != (accepted ? 0 : 1))
        abort();
    return 0;
}
