// The main window's side of a board query of the largest device: the 576 answers (144 inputs and
// 144 outputs, a basic or identity block and a window block each) handed to the dispatcher as
// the drain hands them, the views redone at the end of each 20 ms slice. Reference in the same
// run: the same answers with the views redone after every answer, as each reply once did.
// Reported: CPU time of the GUI thread from the first answer to the last view refresh, medians
// of BENCH_ROUNDS rounds (default 5). Goal: all answers applied within 0.5 s. Offscreen, in a
// temporary program folder; no link.
#include "app/appproject.h"
#include "bench/benchprogram.h"
#include "model/globals.h"
#include "tests/app/windowfixture.h"

#include <QElapsedTimer>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

QString basicFrame(const char *owner, int index, bool identity)
{
    QString f = QStringLiteral("<board,%1,%2,31,32,3,0,60,61,62,63,64,65,66,67").arg(QLatin1String(owner)).arg(index);
    if (identity)
        f += QStringLiteral(",0,0,0,0,0,0");
    return f + QLatin1Char('>');
}

QString windowFrame(const char *owner, int index)
{
    QStringList f{QLatin1String(owner), QString::number(index)};
    for (int i = 2; i <= 24; ++i)
        f << QString::number(100 + i);
    return QStringLiteral("<board,") + f.join(QLatin1Char(',')) + QLatin1Char('>');
}

QStringList boardAnswers(int boards)
{
    QStringList answers;
    for (int i = 0; i < boards; ++i)
        answers << basicFrame("input", i, true) << windowFrame("input", i) << basicFrame("output", i, false)
                << windowFrame("output", i);
    return answers;
}

// One round: every answer dispatched; the views redone every `sliceMs` of wall time and at the
// end (sliceMs 0: after every answer). The GUI thread's CPU milliseconds.
double applyRound(Appproject *w, const QStringList &answers, int sliceMs)
{
    const double start = threadCpuMs();
    QElapsedTimer slice;
    slice.start();
    for (const QString &a : answers) {
        w->slotsRecvFromAppServiceData(a);
        if (sliceMs == 0 || slice.elapsed() >= sliceMs) {
            w->finishReplySlice();
            slice.restart();
        }
    }
    w->finishReplySlice();
    return threadCpuMs() - start;
}

} // namespace

int main(int argc, char **argv)
{
    BenchProgram program(argc, argv);
    const int rounds = countFromEnv("BENCH_ROUNDS", 5);

    DrivenWindow driven(QStringLiteral("login=user:"));
    Appproject *w = driven.window.get();
    w->show();
    QApplication::processEvents();
    constexpr int kBoards = 144;
    w->slotsRecvFromAppServiceData(QStringLiteral("<matrix,1,0,%1,%1>").arg(kBoards));
    w->finishReplySlice();
    if (Globals::getInputInfoLenght(0) != kBoards) {
        std::fprintf(stderr, "the wall did not take %d inputs\n", kBoards);
        return 1;
    }
    const QStringList answers = boardAnswers(kBoards);

    std::vector<double> sliced;
    std::vector<double> perReply;
    for (int r = 0; r < rounds; ++r) {
        Globals::clearReturnBoardCount();
        sliced.push_back(applyRound(w, answers, 20));
        if (Globals::returnBoardCount != answers.size()) {
            std::fprintf(stderr, "%d of %d answers applied\n", Globals::returnBoardCount, int(answers.size()));
            return 1;
        }
        // Each run is a new query: its answers are counted and shown again.
        Globals::clearReturnBoardCount();
        perReply.push_back(applyRound(w, answers, 0));
        QApplication::processEvents();
    }
    const double after = median(sliced);
    const double before = median(perReply);
    std::printf("board query of %d inputs + %d outputs: %d answers, %d rounds\n", kBoards, kBoards,
                int(answers.size()), rounds);
    std::printf("views redone per 20 ms slice: %.1f ms CPU (median)\n", after);
    std::printf("reference, views redone per answer: %.1f ms CPU (median)\n", before);
    std::printf("ratio: %.3f x the reference; goal: all applied within 500 ms: %s\n", after / before,
                after <= 500 ? "met" : "NOT met");
    w->close();
    return 0;
}
