// Another program for the drag-and-drop tests: a small window that either drags given data
// out when pressed (as a file manager drags files, or a GTK program a colour), or takes a
// drop and prints what it was offered.
//   dragpeer source TYPE FILE...  each press drags the bytes of the next FILE as its TYPE,
//                                 printing the action the target chose; exits after the last
//   dragpeer target               takes one drop, prints its formats and its files' contents
#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

class TPeer : public QWidget {
public:
    struct TPayload {
        QString Type;
        QByteArray Bytes;
    };

    TPeer(bool source, QList<TPayload> payloads) : FSource(source), FPayloads(std::move(payloads))
    {
        setWindowTitle(source ? QStringLiteral("drag source") : QStringLiteral("drop target"));
        setAcceptDrops(!source);
        setGeometry(0, 0, 120, 120);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (!FSource || FNext >= FPayloads.size()) return;
        const TPayload& payload = FPayloads[FNext++];
        auto* mime = new QMimeData;
        if (payload.Type == QLatin1String("application/x-color") && payload.Bytes.size() == 8) {
            // Qt writes colour data only from a colour: the same 4 x 16-bit RGBA on the wire
            // as a GTK program sends.
            quint16 rgba[4];
            std::memcpy(rgba, payload.Bytes.constData(), sizeof rgba);
            mime->setColorData(QColor::fromRgba64(rgba[0], rgba[1], rgba[2], rgba[3]));
        } else {
            mime->setData(payload.Type, payload.Bytes);
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        std::printf("dropped %d\n", static_cast<int>(action));
        std::fflush(stdout);
        if (FNext >= FPayloads.size()) QTimer::singleShot(500, qApp, &QApplication::quit);
    }
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        const QMimeData* mime = event->mimeData();
        for (const QString& format : mime->formats()) std::printf("format %s\n", qPrintable(format));
        for (const QUrl& url : mime->urls()) {
            std::printf("file %s\n", qPrintable(url.toLocalFile()));
            QFile file(url.toLocalFile());
            if (file.open(QIODevice::ReadOnly))
                std::fwrite(file.readAll().constData(), 1, static_cast<size_t>(file.size()), stdout);
        }
        std::fflush(stdout);
        QTimer::singleShot(500, qApp, &QApplication::quit);
    }

private:
    bool FSource;
    QList<TPayload> FPayloads;
    qsizetype FNext = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool source = argc >= 4 && QByteArray(argv[1]) == "source";
    QList<TPeer::TPayload> payloads;
    for (int i = 2; source && i + 1 < argc; i += 2) {
        QFile file(QString::fromLocal8Bit(argv[i + 1]));
        if (!file.open(QIODevice::ReadOnly)) return 2;
        payloads.push_back({QString::fromLatin1(argv[i]), file.readAll()});
    }
    TPeer peer(source, payloads);
    peer.show();
    return app.exec();
}
