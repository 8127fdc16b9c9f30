// The dialog's two views as it holds them, in a window of the test's own:
// one folder model, one selection, a stacked widget of the List View and
// the Detail View (the Detail View shown first), on a folder of the test's.
#pragma once
#include <QApplication>
#include <QItemSelectionModel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <array>
#include <functional>

#include "file_dialog/detail_view.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/folder_on_disk.h"
#include "file_dialog/list_view.h"

namespace FolderTest {

struct ViewsOnFolder {
    QWidget window;
    FileDialog::FolderModel model;
    QItemSelectionModel selection{&model};
    QStackedWidget* pages = new QStackedWidget;
    FileDialog::ListView* list = new FileDialog::ListView;
    FileDialog::DetailView* detail = new FileDialog::DetailView;

    explicit ViewsOnFolder(QSize size = {800, 500}) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(pages);
        pages->addWidget(list);
        pages->addWidget(detail);
        for (QAbstractItemView* v : views()) {
            v->setModel(&model);
            v->setSelectionModel(&selection);
        }
        pages->setCurrentWidget(detail);
        window.resize(size);
    }
    std::array<QAbstractItemView*, 2> views() const { return {list, detail}; }

    // Lists the folder and waits until it has come in whole, rows rows.
    bool listFolder(const QString& folder, int rows) {
        model.setFolder(folder);
        return waitFor([&] { return model.complete() && model.rowCount() == rows; });
    }
    // Shows the window and waits until it is on the screen.
    bool show() {
        window.show();
        return waitFor([&] { return window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed(); });
    }
    // Runs the events that a view put off (its layout, its paint) until the
    // state done() checks holds, or 20 s have passed: a wait for that state
    // with a deadline, never for a quiet spell.
    bool until(const std::function<bool()>& done) { return waitFor(done, 20000); }
};

}  // namespace FolderTest
