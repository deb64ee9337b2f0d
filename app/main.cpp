// Kelvaron: the program's entry point.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Kelvaron");
    label.show();
    return app.exec();
}
