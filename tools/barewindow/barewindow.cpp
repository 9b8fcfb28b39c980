// A plain QWidget of the login dialog's size. At its first paint it writes
// "bare shown <real-time ns>" to the error output; with the argument "--exit" it then ends,
// otherwise it stays open doing nothing.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <time.h>

namespace {

class Bare : public QWidget
{
public:
    explicit Bare(bool exitAfterPaint) : exitAfterPaint(exitAfterPaint) { resize(420, 320); }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            std::fprintf(stderr, "bare shown %lld\n",
                         static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
            std::fflush(stderr);
            if (exitAfterPaint)
                QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return QWidget::event(e);
    }

private:
    bool exitAfterPaint;
    bool painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    const bool exitAfterPaint = argc > 1 && std::strcmp(argv[1], "--exit") == 0;
    Bare window(exitAfterPaint);
    window.show();
    return app.exec();
}
