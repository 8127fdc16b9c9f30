// The toolkit's own file dialog (QFileDialog on its own widgets, never the
// desktop's) shown on its own, for a test that reads it over the real
// accessibility bus beside the program's dialog: the oracle of what a
// person meets. It opens in the folder its first argument names, in the
// Detail View; with "--hide-size-date-before-type" its heading hides Size
// and moves Date Modified before Type, as a person's right-click and drag
// would. It writes "SHOWN" once the folder's rows are in and the columns
// are so, and runs until it is ended (SIGTERM).
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ToolkitFileDialog"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [--hide-size-date-before-type]\n", argv[0]);
        return 2;
    }
    const bool moved = argc > 2 && QByteArray(argv[2]) == "--hide-size-date-before-type";
    QFileDialog dialog(nullptr, QStringLiteral("Toolkit"), QString::fromLocal8Bit(argv[1]));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(900, 500);
    dialog.show();
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tree) return 3;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QAbstractItemModel* model = tree->model();
        const QModelIndex root = tree->rootIndex();
        if (!model || model->rowCount(root) == 0) return;
        // Each row's kind comes after its name.
        for (int row = 0; row < model->rowCount(root); ++row)
            if (model->index(row, 2, root).data().toString().isEmpty()) return;
        QHeaderView* h = tree->header();
        if (moved) {
            h->setSectionHidden(1, true);
            h->moveSection(h->visualIndex(3), h->visualIndex(2));
        }
        look.stop();
        QTimer::singleShot(0, [] {
            std::printf("SHOWN\n");
            std::fflush(stdout);
        });
    });
    look.start();
    return app.exec();
}
