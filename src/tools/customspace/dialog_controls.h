// Thin controls of the custom-space editor with the framework's events, in
// the shape of the shared widget kit's text field and pop-up menu so that
// the editor can move onto the kit: a text field whose code writes raise
// TextChange only when the text changes and whose KeyDown sees each key
// first, a pop-up menu whose code selection raises Change only when the row
// changes, and a canvas that counts its redraw requests.
#pragma once
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <functional>

namespace CustomSpace {

class EntryField : public QLineEdit {
    Q_OBJECT
public:
    EntryField(QWidget* parent, int index);

    int index() const { return index_; }
    QString Text() const { return text(); }
    void setText(const QString& text);  // raises TextChange when the text changes

    int SelStart() const;
    QString SelText() const { return selectedText(); }
    void setSelStart(int position);  // clamped to the text; clears the selection

    void setBackgroundColor(const QColor& colour);
    void setTextColor(const QColor& colour);
    QColor BackgroundColor() const { return background_; }
    QColor TextColor() const { return textColour_; }
    void setReadOnlyLook(bool readOnly, const QColor& background);
    void setSkippedByTab(bool skipped);

    // The key as one character ("\x16" paste, "\x08" Backspace, ...); true
    // keeps it out of the field.
    std::function<bool(const QString& key)> KeyDown;

signals:
    void TextChange();
    void GotFocus();
    void LostFocus();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void restyle();
    int index_;
    QColor background_ = Qt::white;
    QColor textColour_ = Qt::black;
};

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent);

    void AddRow(const QString& text);  // raises nothing; the selection stays as it was
    int ListCount() const { return count(); }
    int ListIndex() const { return currentIndex(); }
    // Selects a row; Change is raised when the selection changes.
    void setListIndex(int row);

signals:
    void Change();

private:
    bool filling_ = false;
};

class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SketchCanvas(QWidget* parent);
    // A redraw at once.
    void redraw();
    int redraws() const { return redraws_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int redraws_ = 0;
};

}  // namespace CustomSpace
