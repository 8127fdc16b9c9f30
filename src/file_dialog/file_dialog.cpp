#include "file_dialog/file_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <optional>

#include "app/dialog_on_screen.h"
#include "app/least_size_room.h"
#include "app/widgets/bevel_button.h"
#include "app/widgets/label.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "file_dialog/bounded_look.h"
#include "file_dialog/column_widths.h"
#include "file_dialog/columns_room.h"
#include "file_dialog/detail_heading.h"
#include "file_dialog/detail_view.h"
#include "file_dialog/entry_filter.h"
#include "file_dialog/folder_model.h"
#include "file_dialog/kept_current.h"
#include "file_dialog/kept_view.h"
#include "file_dialog/list_view.h"
#include "file_dialog/files_menu.h"
#include "file_dialog/folder_keys.h"
#include "file_dialog/look_in_rows.h"
#include "file_dialog/name_editor.h"
#include "file_dialog/name_search.h"
#include "file_dialog/name_box_menu.h"
#include "file_dialog/name_completions.h"
#include "file_dialog/open_target.h"
#include "file_dialog/own_selection.h"
#include "file_dialog/place_looks.h"
#include "file_dialog/places_bar.h"
#include "file_dialog/selected_rows.h"
#include "file_dialog/type_filters.h"
#include "platform/folder_look.h"
#include "platform/message_dialogs.h"
#include "platform/typed_save_name.h"

namespace FileDialog {
namespace {

// The longest the dialog's opening waits for a look at its start folder,
// and an Open or Save for its look at the file chosen, before going on.
constexpr int kStartLookMs = Files::kStartFolderLookMs;
constexpr int kAcceptLookMs = 500;

// Where a dialog opens whose folder is none: the Documents folder, else the home.
QString fallbackFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString parentOf(const QString& folder) {
    if (folder == QLatin1String("/") || folder.isEmpty()) return {};
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : folder.left(slash);
}

// A tool button named as its tip, its description saying what it does (a
// screen reader says both, as it did the toolkit dialog's).
BevelButton* toolButton(QWidget* parent, const char* name, const QString& tip, const QString& does,
                        QStyle::StandardPixmap face) {
    auto* button = new BevelButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAccessibleDescription(does);
    button->setBevel(BevelButton::SmallBevel);
    const int side = parent->fontMetrics().height() + 10;
    button->setFixedSize(side, side);
    const QIcon icon = parent->style()->standardIcon(face);
    button->setIcon(icon.pixmap(side - 6, side - 6).toImage());
    // A button that cannot be pressed shows so (updateButtons).
    button->setProperty("faces", QVariant::fromValue(QList<QImage>{icon.pixmap(side - 6, side - 6).toImage(),
                                                                      icon.pixmap(side - 6, side - 6, QIcon::Disabled).toImage()}));
    // As every control of the dialog, reached by Tab and pressed by Space.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// What a typed name gives from the listing alone, where it names an entry
// of the folder shown that is a file or a folder: Open never looks at the
// file itself then (a share that stops answering would hold the dialog,
// Escape and all). Nothing where the listing does not say (a path
// elsewhere, a pattern, a name not listed or not shown as its bytes are).
std::optional<OpenTarget> listedTarget(const FolderModel& model, const QString& typed, bool folders) {
    if (typed.isEmpty() || isNamePattern(typed)) return std::nullopt;
    const QString path = typedPath(typed, model.folder());
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if ((slash <= 0 ? QStringLiteral("/") : path.left(slash)) != model.folder() || name.isEmpty() ||
        name.contains(QChar::ReplacementCharacter))
        return std::nullopt;
    const FolderEntry* entry = model.entryAt(model.rowOfName(name));
    if (!entry) return std::nullopt;
    if (entry->kind == FolderEntry::Kind::Folder) return OpenTarget{OpenTarget::Kind::Folder, path, {}};
    if (entry->kind == FolderEntry::Kind::File && !folders) return OpenTarget{OpenTarget::Kind::File, path, {}};
    return std::nullopt;
}

QString defaultTitle(Mode mode) {
    switch (mode) {
    case Mode::Open: return QStringLiteral("Open");
    case Mode::Save: return QStringLiteral("Save As");
    case Mode::Folder: return QStringLiteral("Find Directory");
    }
    return {};
}

}  // namespace

Dialog::Dialog(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
    setWindowTitle(setup.title.isEmpty() ? defaultTitle(setup.mode) : setup.title);
    setSizeGripEnabled(true);
    if (setup.mode != Mode::Folder) types_ = typeFilters(setup.filter);
    model_ = new FolderModel(this);
    accepting_ = new BoundedLook(this);
    build();

    // The proposed name of a save may carry its folder.
    QString start = setup.folder;
    QString proposed = setup.fileName;
    if (setup.mode == Mode::Save && !proposed.isEmpty() && (start.isEmpty() || proposed.startsWith(QLatin1Char('/')))) {
        const QFileInfo file(proposed);
        start = file.absolutePath();
        proposed = file.fileName();
    }
    // A start folder on a share that no longer answers is gone to all the
    // same (its listing shows it once the share answers): the dialog opens
    // within half a second whatever the share does.
    if (start.isEmpty() || !Files::folderThereWithin(start, kStartLookMs).value_or(true)) start = fallbackFolder();
    applyFilter();
    goTo(QFileInfo(start).absoluteFilePath());
    if (setup.mode == Mode::Save && !proposed.isEmpty()) {
        name_->setText(proposed);
        name_->selectAll();
    }
    name_->setFocus(Qt::OtherFocusReason);
    updateButtons();
}

Dialog::~Dialog() = default;

QString Dialog::chosenPath() const { return chosenPath_; }
QString Dialog::chosenFilter() const { return chosenFilter_; }
QString Dialog::folder() const { return model_->folder(); }

void Dialog::build() {
    auto* grid = new QGridLayout(this);
    int row = 0;
    if (!setup_.prompt.isEmpty()) {
        prompt_ = new Label(setup_.prompt, this);
        prompt_->setObjectName(QStringLiteral("prompt"));
        prompt_->setWordWrap(true);
        grid->addWidget(prompt_, row++, 0, 1, 3);
    }
    buildTop();
    // Look in is a row of its own across the dialog, its box right after
    // its label (in the labels' column, as wide as "Files of type:", the
    // label and the six buttons alone were wider than a screen at a large
    // font and scale: 200 % on 1024 by 768 at 20 pt bold); its six buttons
    // go to a row of their own below it where the row is still wider than
    // the screen (at 22 pt bold and more there), and come back beside it
    // where there is room again.
    auto* lookInRow = new QHBoxLayout;
    lookInRow->addWidget(lookInLabel_);
    lookInRow->addWidget(lookIn_, 1);
    auto* tools = new QHBoxLayout;
    for (BevelButton* b : {backButton_, forwardButton_, parentButton_, newFolderButton_, listButton_, detailButton_})
        tools->addWidget(b);
    tools->addStretch();  // stacked, the buttons start at the left
    auto* top = new QBoxLayout(QBoxLayout::LeftToRight);
    top->addLayout(lookInRow, 1);
    top->addLayout(tools);
    LeastSizeRoom::mayStack(*top);
    grid->addLayout(top, row++, 0, 1, 3);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setChildrenCollapsible(false);
    places_ = new PlacesBar(splitter_);
    stack_ = new QStackedWidget(splitter_);
    stack_->setObjectName(QStringLiteral("stackedWidget"));
    list_ = new ListView(stack_);
    detail_ = new DetailView(stack_);
    // A column grown to its texts past the view's room grows a shown dialog
    // with it, within its screen; queued, as the fit comes within a layout.
    detail_->columnWidths().onWider([this] {
        QMetaObject::invokeMethod(
            this, [this] { if (columnsRoom_) columnsRoom_->give(); },
            Qt::QueuedConnection);
    });
    stack_->addWidget(list_);
    stack_->addWidget(detail_);
    splitter_->addWidget(places_);
    splitter_->addWidget(stack_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    grid->addWidget(splitter_, row++, 0, 1, 3);
    grid->setRowStretch(row - 1, 1);

    buildBottom();
    grid->addWidget(nameLabel_, row, 0);
    grid->addWidget(name_, row, 1);
    grid->addWidget(buttons_, row, 2, 2, 1, Qt::AlignTop);
    grid->addWidget(typeLabel_, row + 1, 0);
    grid->addWidget(types_box_, row + 1, 1);
    if (setup_.mode == Mode::Folder) {
        typeLabel_->hide();
        types_box_->hide();
    }
    connectViews();
    // The view, sort and columns the person last left (kept_view.h); what
    // they change from here is kept in turn.
    const KeptView::View kept = KeptView::view();
    detail_->sortByColumn(int(kept.sortColumn), kept.sortOrder);
    detail_->heading().setColumns(kept.columns);
    showView(kept.detail);
    connect(&detail_->heading(), &QHeaderView::sortIndicatorChanged, this, &Dialog::keepView);
    connect(&detail_->heading(), &DetailHeading::columnsChanged, this, &Dialog::keepView);

    // Tab goes round the dialog as it reads: Look in and its buttons, the
    // side bar, the files, the name, the type, the buttons.
    QWidget* order[] = {lookIn_, backButton_, forwardButton_, parentButton_, newFolderButton_, listButton_,
                        detailButton_, places_, list_, &detail_->heading(), detail_, name_, types_box_};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    setTabOrder(types_box_, buttons_);

    const QFontMetrics fm(font());
    resize(std::max(sizeHint().width(), fm.averageCharWidth() * 110), std::max(sizeHint().height(), fm.height() * 30));
    // Wholly on its screen at any font and scale, and as its screen changes.
    DialogOnScreen::keep(*this);
    // Sized for its side bar and columns as it first shows, before it is
    // placed on its screen (and so after that keeper is made).
    columnsRoom_ = new ColumnsRoom(*this, *detail_, *stack_, [this] {
        // The side bar as wide as it asks: its places whole, or the width
        // the person dragged it to at this font.
        const int places = places_->sizeHint().width();
        splitter_->setSizes({places, std::max(1, splitter_->width() - places - splitter_->handleWidth())});
    });
}

void Dialog::buildTop() {
    lookIn_ = new PopupMenu(this);
    lookIn_->setObjectName(QStringLiteral("lookInCombo"));
    lookIn_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lookIn_->setMinimumContentsLength(20);
    lookInLabel_ = new Label(QStringLiteral("Look in:"), this);
    lookInLabel_->setObjectName(QStringLiteral("lookInLabel"));
    lookInLabel_->setBuddy(lookIn_);
    backButton_ = toolButton(this, "backButton", QStringLiteral("Back"), QStringLiteral("Go back"), QStyle::SP_ArrowBack);
    forwardButton_ = toolButton(this, "forwardButton", QStringLiteral("Forward"), QStringLiteral("Go forward"), QStyle::SP_ArrowForward);
    parentButton_ = toolButton(this, "toParentButton", QStringLiteral("Parent Directory"),
                                QStringLiteral("Go to the parent directory"), QStyle::SP_FileDialogToParent);
    newFolderButton_ =
        toolButton(this, "newFolderButton", QStringLiteral("Create New Folder"),
                   QStringLiteral("Create a New Folder"), QStyle::SP_FileDialogNewFolder);
    listButton_ = toolButton(this, "listModeButton", QStringLiteral("List View"),
                              QStringLiteral("Change to list view mode"), QStyle::SP_FileDialogListView);
    detailButton_ =
        toolButton(this, "detailModeButton", QStringLiteral("Detail View"),
                   QStringLiteral("Change to detail view mode"), QStyle::SP_FileDialogDetailedView);
    for (BevelButton* b : {listButton_, detailButton_}) b->setButtonType(BevelButton::Sticky);
    FolderKeys::give(*this, {backButton_, forwardButton_, parentButton_, [this] { up(); },
                             [this] { goTo(QDir::cleanPath(QDir::homePath())); }});

    connect(backButton_, &BevelButton::Action, this, &Dialog::back);
    connect(forwardButton_, &BevelButton::Action, this, &Dialog::forward);
    connect(parentButton_, &BevelButton::Action, this, &Dialog::up);
    connect(listButton_, &BevelButton::Action, this, [this] { showView(false); });
    connect(detailButton_, &BevelButton::Action, this, [this] { showView(true); });
    connect(lookIn_, &PopupMenu::Change, this, [this] {
        if (fillingLookIn_) return;
        const QVariant place = lookIn_->itemData(lookIn_->ListIndex());
        if (place.isValid()) goTo(place.toString());
    });
}

void Dialog::buildBottom() {
    name_ = new TextField(this);
    name_->setObjectName(QStringLiteral("fileNameEdit"));
    giveStandardMenu(*name_);
    nameLabel_ = new Label(setup_.mode == Mode::Folder ? QStringLiteral("Directory:") : QStringLiteral("File &name:"), this);
    nameLabel_->setObjectName(QStringLiteral("fileNameLabel"));
    nameLabel_->setBuddy(name_);
    types_box_ = new PopupMenu(this);
    types_box_->setObjectName(QStringLiteral("fileTypeCombo"));
    types_box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    types_box_->setMinimumContentsLength(20);
    for (const TypeFilter& type : types_) types_box_->AddRow(type.text);
    if (!types_.empty()) types_box_->setListIndex(0);
    chosenFilter_ = types_.empty() ? QString() : types_.front().text;
    typeLabel_ = new Label(QStringLiteral("Files of type:"), this);
    typeLabel_->setObjectName(QStringLiteral("fileTypeLabel"));
    typeLabel_->setBuddy(types_box_);
    connect(types_box_, &PopupMenu::Change, this, [this] { chooseType(types_box_->ListIndex()); });

    buttons_ = new QDialogButtonBox(Qt::Vertical, this);
    buttons_->setObjectName(QStringLiteral("buttonBox"));
    const QString accept = setup_.mode == Mode::Open   ? QStringLiteral("&Open")
                           : setup_.mode == Mode::Save ? QStringLiteral("&Save")
                                                       : QStringLiteral("&Choose");
    acceptButton_ = buttons_->addButton(accept, QDialogButtonBox::AcceptRole);
    acceptButton_->setDefault(true);
    buttons_->addButton(QDialogButtonBox::Cancel);
    connect(buttons_, &QDialogButtonBox::accepted, this, &Dialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &Dialog::reject);

    completions_ = new NameCompletions(*name_, *model_);
    connect(name_, &QLineEdit::textChanged, this, [this] {
        personSelected_ = false;
        selectTyped();
        updateButtons();
    });
}

void Dialog::connectViews() {
    selection_ = new QItemSelectionModel(model_, this);
    // What the dialog selects itself is told from the person's choice.
    ownSelection_ = new OwnSelection(*selection_);
    // Where the person's file leaves the folder shown, the row after it is theirs.
    new KeptCurrent(*model_, *selection_, [this] { return personSelected_; }, this);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(list_), static_cast<QAbstractItemView*>(detail_)}) {
        view->setModel(model_);
        view->setSelectionModel(selection_);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->installEventFilter(this);
        // As a screen reader names the toolkit's views of the files.
        view->setAccessibleName(QStringLiteral("Files"));
        connect(view, &QAbstractItemView::activated, this, &Dialog::activate);
    }
    filesMenu_ = new FilesMenu(*this, *model_,
                               {[this] { return showHidden_; },
                                [this](bool on) {
                                    showHidden_ = on;
                                    applyFilter();
                                }});
    filesMenu_->serve(*list_);
    filesMenu_->serve(*detail_);
    connect(newFolderButton_, &BevelButton::Action, this, [this] { filesMenu_->newFolder(*shownView()); });
    connect(selection_, &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selecting_) nameSelected();
        updateButtons();
    });
    // A file named in the box that comes in with the listing is selected then.
    connect(model_, &FolderModel::listed, this, [this] {
        if (!name_->text().isEmpty() && !selection_->hasSelection()) {
            // The dialog's own, not a move of the person's (person_moved.h).
            const OwnSelection::Scope own(*selection_, OwnSelection::Kind::Carried);
            selectTyped();
        }
        sayUnreadable();
    });
    connect(places_, &PlacesBar::placeChosen, this, [this](const QString& place) { goTo(place); });
}

void Dialog::goTo(const QString& folder) {
    const QString target = folder.isEmpty() ? QStringLiteral("/") : QDir::cleanPath(folder);
    history_.visit(target);
    showFolder(target);
}

void Dialog::showFolder(const QString& folder) {
    if (NameEditor* editor = filesMenu_ ? filesMenu_->editor() : nullptr) editor->cancel();
    if (folder != model_->folder()) model_->setFolder(folder);
    places_->setFolder(folder);
    fillLookIn();
    updateButtons();
    if (!name_->text().isEmpty()) selectTyped();
}

void Dialog::back() {
    if (history_.canGoBack()) showFolder(history_.back());
}

void Dialog::forward() {
    if (history_.canGoForward()) showFolder(history_.forward());
}

void Dialog::up() {
    const QString parent = parentOf(folder());
    if (!parent.isEmpty()) goTo(parent);
}

void Dialog::fillLookIn() {
    const QScopedValueRollback filling(fillingLookIn_, true);
    lookIn_->DeleteAllRows();
    bool separated = false;
    for (const LookInRow& row : lookInRows(folder(), history_.recent())) {
        if (row.recent && !separated) {
            lookIn_->insertSeparator(lookIn_->count());
            separated = true;
        }
        lookIn_->AddRow(row.text);
        lookIn_->setItemData(lookIn_->count() - 1, row.folder);
    }
    lookIn_->setListIndex(0);
}

void Dialog::showView(bool detail) {
    stack_->setCurrentWidget(detail ? static_cast<QWidget*>(detail_) : list_);
    keepView();
    listButton_->setValue(!detail);
    detailButton_->setValue(detail);
    // The view shown has its button pressed: its face on the pressed shade.
    for (BevelButton* button : {listButton_, detailButton_}) {
        const QList<QImage> faces = button->property("faces").value<QList<QImage>>();
        if (faces.size() != 2) continue;
        QImage face = faces[0];
        if (button->Value()) {
            // Pressed in: the face darkened, as a button held down.
            face = faces[0].convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter paint(&face);
            paint.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            paint.fillRect(face.rect(), QColor(0, 0, 0, 90));
        }
        button->setIcon(face);
    }
}

void Dialog::keepView() {
    if (!detail_ || !stack_) return;
    const QHeaderView& heading = detail_->heading();
    KeptView::View view;
    view.detail = stack_->currentWidget() == detail_;
    const int sorted = heading.sortIndicatorSection();
    if (sorted >= 0 && sorted < kColumns) {
        view.sortColumn = Column(sorted);
        view.sortOrder = heading.sortIndicatorOrder();
    }
    view.columns = detail_->heading().columns();
    const QString why = KeptView::keep(view);
    if (why.isEmpty() || keepRefusalSaid_) return;
    // Said once a dialog, from the event loop: the person may sort on.
    keepRefusalSaid_ = true;
    std::string where;
    try {
        where = " in \"" + KeptView::file().string() + "\"";
    } catch (const std::exception&) {
    }
    QMetaObject::invokeMethod(
        this,
        [where, why] {
            Messages::show(Messages::Icon::Caution,
                           "The file dialog's view, sort and columns could not be kept for later runs" + where + ".",
                           why.toStdString() + ". They are kept until Velquor quits.");
        },
        Qt::QueuedConnection);
}

void Dialog::chooseType(int row) {
    if (row < 0 || row >= int(types_.size())) return;
    chosenFilter_ = types_[size_t(row)].text;
    pattern_.clear();
    applyFilter();
    // A save's typed name takes the extension of the type chosen, as the
    // toolkit's dialog renames it.
    if (setup_.mode != Mode::Save) return;
    const QString extension = Messages::filterExtension(chosenFilter_);
    const QString typed = name_->text();
    const qsizetype dot = typed.lastIndexOf(QLatin1Char('.'));
    if (extension.isEmpty() || dot <= 0 || typed.indexOf(QLatin1Char('/'), dot) >= 0) return;
    const QString own = typed.mid(dot + 1);
    for (const QString& pattern : types_[size_t(row)].patterns)
        if (pattern.startsWith(QLatin1String("*.")) && pattern.mid(2).compare(own, Qt::CaseInsensitive) == 0) return;
    name_->setText(typed.left(dot) + extension);
}

void Dialog::applyFilter() {
    QStringList patterns;
    if (!pattern_.isEmpty()) patterns = pattern_.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    else if (const int row = types_box_ ? types_box_->ListIndex() : -1; row >= 0 && row < int(types_.size()))
        patterns = types_[size_t(row)].patterns;
    const EntryFilter filter(patterns, showHidden_, setup_.mode == Mode::Folder);
    if (!(filter == model_->filter())) model_->setFilter(filter);
}

void Dialog::selectTyped() {
    // Text an input method commits as the views are given the box's name
    // (it answers in its own time, and may do so from their signals) is
    // selected for in turn, so the views end on what the box holds.
    if (selecting_) {
        typedAgain_ = true;
        return;
    }
    const QScopedValueRollback guard(selecting_, true);
    do {
        typedAgain_ = false;
        selectName(name_->text());
    } while (typedAgain_);
}

void Dialog::selectName(const QString& typed) {
    int row = -1;
    if (!typed.isEmpty() && !isNamePattern(typed)) {
        const QString path = typedPath(typed, folder());
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        const QString in = slash <= 0 ? QStringLiteral("/") : path.left(slash);
        if (in == folder() && !typed.endsWith(QLatin1Char('/'))) row = model_->rowOfName(path.mid(slash + 1));
    }
    if (row < 0) {
        selection_->clearSelection();
        return;
    }
    const QModelIndex index = model_->index(row, 0);
    selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (QAbstractItemView* view = shownView()) view->scrollTo(index);
}

void Dialog::nameSelected() {
    // A row the dialog chose itself leaves the box as it is, no longer the
    // person's choice; a selection it carried on names its file only where
    // the box named the person's.
    const std::optional<OwnSelection::Kind> own = ownSelection_->now();
    if (own == OwnSelection::Kind::Made) {
        personSelected_ = false;
        return;
    }
    if (own && !personSelected_) return;
    const std::vector<int> rows = selectedRows(*selection_);
    QStringList names;
    bool folders = false;
    for (const int row : rows) {
        const FolderEntry* entry = model_->entryAt(row);
        if (!entry) continue;
        folders = folders || entry->isFolder();
        if (entry->isFolder() && setup_.mode != Mode::Folder) continue;
        names.append(entry->name);
    }
    personSelected_ = folders || !names.isEmpty();
    if (names.isEmpty()) return;
    const QScopedValueRollback guard(selecting_, true);
    name_->setText(names.size() == 1 ? names.front() : QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"'));
    personSelected_ = true;
}

void Dialog::activate(const QModelIndex& index) {
    const FolderEntry* entry = index.isValid() ? model_->entryAt(index.row()) : nullptr;
    if (!entry) return;
    if (entry->isFolder()) {
        goTo(model_->pathAt(index.row()));
        if (setup_.mode == Mode::Folder) name_->clear();
        return;
    }
    {
        const QScopedValueRollback guard(selecting_, true);
        name_->setText(entry->name);
    }
    accept();
}

void Dialog::accept() {
    const QString typed = name_->text();
    // A folder the person selected (its name is never written in the box
    // of an Open or Save) is gone into.
    if (personSelected_ && setup_.mode != Mode::Folder) {
        const std::vector<int> rows = selectedRows(*selection_);
        const FolderEntry* entry = rows.size() == 1 ? model_->entryAt(rows.front()) : nullptr;
        if (entry && entry->isFolder()) {
            goTo(model_->pathAt(rows.front()));
            return;
        }
    }
    if (setup_.mode == Mode::Save) acceptSave(typed);
    else acceptOpen(typed);
}

void Dialog::acceptOpen(const QString& typed) {
    const bool folders = setup_.mode == Mode::Folder;
    const auto act = [this, folders](const OpenTarget& target) {
        // An answer that came after the dialog closed (Escape) is dropped.
        if (accepting_->late() && !isVisible()) return;
        switch (target.kind) {
        case OpenTarget::Kind::Nothing:
            if (folders) done(folder());
            return;
        case OpenTarget::Kind::Pattern:
            pattern_ = target.path;
            applyFilter();
            return;
        case OpenTarget::Kind::Folder:
            if (folders) {
                done(target.path);
                return;
            }
            goTo(target.path);
            name_->clear();
            return;
        case OpenTarget::Kind::File: done(target.path); return;
        case OpenTarget::Kind::Missing: refuse(target.reason); return;
        }
    };
    if (const std::optional<OpenTarget> listed = listedTarget(*model_, typed, folders)) {
        act(*listed);
        return;
    }
    // Any other name is looked at on a thread of its own, waited for a
    // while: a share that holds the look holds neither Escape nor the
    // close box.
    accepting_->run(kAcceptLookMs, [act, typed, in = folder(), folders] {
        const OpenTarget target = openTarget(typed, in, folders);
        return std::function<void()>([act, target] { act(target); });
    });
}

// The typed name read in the folder shown, given the name the save writes
// (the chosen type's extension, the save's own naming); then the question
// about replacing each file the save writes from it that exists. No keeps
// the dialog open, as does a name that gives no file, with its reason. What
// the save asks of the file system is asked on a thread of its own, waited
// for a while (as Open's).
void Dialog::acceptSave(const QString& typed) {
    using Messages::TypedTarget;
    struct Looked {
        TypedTarget target;
        std::string saved;
        std::vector<std::string> files, existing;
        QString unwritable;
    };
    const auto act = [this](const Looked& looked) {
        if (accepting_->late() && !isVisible()) return;
        const TypedTarget& target = looked.target;
        switch (target.kind) {
        case TypedTarget::Kind::Nothing: return;
        case TypedTarget::Kind::Refused: refuse(target.reason); return;
        case TypedTarget::Kind::Folder:
            goTo(target.path);
            name_->clear();
            return;
        case TypedTarget::Kind::File: break;
        }
        if (!looked.unwritable.isEmpty()) {
            refuse(looked.unwritable);
            return;
        }
        const QString path = QString::fromStdString(looked.saved);
        const QFileInfo info(path);
        name_->setText(info.absolutePath() == folder() ? info.fileName() : path);
        if (setup_.naming.asksReplace && !mayReplace(looked.existing)) return;
        emit fileSelected(path);
        done(path);
    };
    accepting_->run(kAcceptLookMs, [act, typed, in = folder(), naming = setup_.naming, filter = chosenFilter_.toStdString()] {
        Looked looked;
        looked.target = Messages::typedTarget(typed, in);
        if (looked.target.kind == TypedTarget::Kind::File) {
            looked.saved = Messages::savedName(naming, looked.target.path.toStdString(), filter);
            looked.files = Messages::savedFiles(naming, looked.saved);
            looked.unwritable = Messages::unwritableReason(looked.files);
            if (looked.unwritable.isEmpty() && naming.asksReplace) looked.existing = Messages::existingFiles(looked.files);
        }
        return std::function<void()>([act, looked] { act(looked); });
    });
}

// A folder the system refuses to list (one an ordinary user may not read)
// is said as it is shown, in the system's words, over the dialog, which
// stays there with nothing shown, the ways back and up as they were; said
// from the event loop, not from inside the listing's hand-over.
void Dialog::sayUnreadable() {
    const QString why = model_->failure();
    if (why.isEmpty()) return;
    const QString text = QStringLiteral("%1\nThe folder could not be read.\n%2.").arg(model_->folder(), why);
    QMetaObject::invokeMethod(this, [this, text] { refuse(text); }, Qt::QueuedConnection);
}

void Dialog::refuse(const QString& reason) {
    completions_->hide();
    Messages::warningOver(this, windowTitle(), reason);
}

bool Dialog::mayReplace(const std::vector<std::string>& existing) {
    if (existing.empty()) return true;
    completions_->hide();
    return Messages::warningOver(this, windowTitle(), QString::fromStdString(Messages::replaceQuestion(existing)),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void Dialog::done(const QString& path) {
    chosenPath_ = path;
    QDialog::accept();
}

void Dialog::updateButtons() {
    const auto enable = [](BevelButton* button, bool on) {
        button->setEnabled(on);
        const QList<QImage> faces = button->property("faces").value<QList<QImage>>();
        if (faces.size() == 2) button->setIcon(faces[on ? 0 : 1]);
    };
    enable(backButton_, history_.canGoBack());
    enable(forwardButton_, history_.canGoForward());
    enable(parentButton_, !parentOf(folder()).isEmpty());
    acceptButton_->setEnabled(setup_.mode == Mode::Folder || !name_->text().isEmpty() || selection_->hasSelection());
}

QAbstractItemView* Dialog::shownView() const { return qobject_cast<QAbstractItemView*>(stack_->currentWidget()); }

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    if (view && (view == list_ || view == detail_) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Backspace: up(); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                // A folder current is gone into, a file selected opened; a
                // file current but not selected is no choice of the person's,
                // and the key accepts what the box names, as the toolkit's
                // dialog does. Once: the key goes no further to the dialog's
                // default button.
                const QModelIndex current = view->currentIndex();
                const FolderEntry* entry = current.isValid() ? model_->entryAt(current.row()) : nullptr;
                if (entry && (entry->isFolder() || isRowSelected(*selection_, current.row()))) activate(current);
                else accept();
                return true;
            }
            default: break;
            }
        }
        // Typing to a name: the view goes to the first name starting so.
        const QString text = key->text();
        if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier && !text.isEmpty() && text.at(0).isPrint() &&
            !(text == QLatin1String(" ") && !search_.running())) {
            const int row = rowStartingWith(*model_, search_.typed(text));
            if (row >= 0) {
                const QModelIndex index = model_->index(row, 0);
                selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                view->scrollTo(index);
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::keyPressEvent(QKeyEvent* event) { QDialog::keyPressEvent(event); }

namespace {

QString titleOf(const Messages::Request& r) { return QString::fromStdString(r.title); }

}  // namespace

Messages::Answer answer(const Messages::Request& r) {
    Setup setup;
    switch (r.kind) {
    case Messages::Kind::SaveFile: setup.mode = Mode::Save; break;
    case Messages::Kind::ChooseFolder: setup.mode = Mode::Folder; break;
    default: setup.mode = Mode::Open; break;
    }
    setup.title = titleOf(r);
    setup.folder = QString::fromStdString(r.directory);
    setup.filter = QString::fromStdString(r.filter);
    if (setup.mode == Mode::Save) {
        setup.fileName = QString::fromStdString(r.fileName);
        setup.naming = r.naming;
    }
    if (setup.mode != Mode::Open) setup.prompt = QString::fromStdString(r.detail);
    Dialog dialog(setup);
    // A save's file as the dialog accepted it, as it said so.
    QString accepted;
    QObject::connect(&dialog, &Dialog::fileSelected, [&accepted](const QString& path) { accepted = path; });
    Messages::Answer a;
    a.button = r.defaultButton;
    if (dialog.exec() != QDialog::Accepted) return a;
    if (setup.mode == Mode::Save) {
        if (accepted.isEmpty()) return a;
        a.path = accepted.toStdString();
        a.filter = dialog.chosenFilter().toStdString();
    } else {
        a.path = dialog.chosenPath().toStdString();
    }
    return a;
}

void install() { Messages::setFileDialogs(answer); }

}  // namespace FileDialog
