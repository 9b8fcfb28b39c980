// The receive ring's splitter and the text frame splitter, each frame then through its parser.
#include "link/receivering.h"
#include "link/replyrecords.h"
#include "link/replysplitter.h"
#include "link/replytext.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Fed in two pieces, so a frame left open at the first call is continued by the second.
    ReceiveRing ring;
    ReplySplitter splitter(ring);
    const int half = int(size / 2);
    ReplyFrames frames;
    if (ring.append(reinterpret_cast<const char *>(data), half))
        frames = splitter.parse();
    if (ring.append(reinterpret_cast<const char *>(data) + half, int(size) - half)) {
        const ReplyFrames more = splitter.parse();
        frames.texts += more.texts;
        frames.acks += more.acks;
    }
    for (const QByteArray &t : frames.texts) {
        if (t.size() > ReplySplitter::kMaxTextFrame || !t.startsWith('<') || !t.endsWith('>'))
            abort();
    }
    for (const QByteArray &a : frames.acks) {
        if (a.size() != ReplySplitter::kBoardFrameLength)
            abort();
    }

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    if (ReplyText::mentionsTemperature(text)) {
        QStringList fields;
        if (ReplyText::temperatureFields(text, fields))
            Reply::accepts(QStringLiteral("temperature"), fields);
        return 0;
    }
    for (const ReplyText::Frame &f : ReplyText::splitFrames(text))
        Reply::accepts(f.key, f.fields);
    return 0;
}
