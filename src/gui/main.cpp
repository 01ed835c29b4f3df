#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Varnel Palette"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Varnel Palette"));
    window.resize(600, 500);
    window.show();
    return app.exec();
}
