// Velquor entry point. The application object, launcher and tool windows
// are added on top of this start-up as they are built.
#include <QApplication>
#include <QLabel>
#include <clocale>

#include "state/GlobalVariables.h"
#include "state/loaders.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // file numbers never follow the user's locale
    QApplication::setApplicationName("Velquor");

    Loaders::loadIlluminants();
    Loaders::load_CCTuv();

    QLabel window(QStringLiteral(VELQUOR_VERSION));
    window.setWindowTitle(QStringLiteral("Velquor"));
    window.setMinimumSize(320, 120);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
