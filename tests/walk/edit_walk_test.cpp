// A seeded random walk over every editable text of every window and dialog,
// in each of their modes, edited as a person edits: characters typed (digits,
// '-', '.', ',' and characters that no number has), BackSpace and Delete at
// random carets, selections, pastes of random strings, Ctrl+X, Ctrl+Z and
// Ctrl+Shift+Z (or the Edit menu's Paste, Cut, Clear and Undo, by the mouse
// on the window's menu bar, in a list's cell editor too), a write by the
// program, Tab out and back. After each BackSpace or Delete the text is the
// text before with exactly the deleted characters gone (or unchanged, where
// the key was refused), the caret where the deletion was; Ctrl+BackSpace and
// Ctrl+Delete take out the word that a plain line edit takes out. Each typed
// key leaves the text as typed (or refused, or held at a limit): the box's
// format is not written while the person types, and a deletion right after
// typing, at the caret where typing left it, meets the text as typed. A
// paste of the paste table over a number box's text gives the number it says
// or is refused whole with one beep. After each step one
// Ctrl+Z gives back the text before an edit and Ctrl+Shift+Z the text after
// it, and every other box of the window with it; undo then redo, and redo
// then undo, give back the texts. At the end of each sequence the text left by
// Tab, typed again key by key into the selected box, reads the same (it is a
// fixed point of the box's own check), and it lies within the box's limits
// and shows at most its decimals.
//
// VELQUOR_WALK_SEED sets the seed and VELQUOR_WALK_STEPS the steps per text
// (CI runs a fixed seed). A failure names the seed, the text and every step
// with the text it left, followed (after "|") by the keys of the checks
// after it and what each left, so that it can be replayed by hand or by the
// seed; VELQUOR_WALK_LOG=1 prints every text walked and every failure.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <cstdint>
#include <iostream>
#include <random>
#include <sstream>

#include "app/menu_bar.h"
#include "app/widgets/check_box.h"
#include "app/widgets/list_box.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "support/black_body_lamp.h"
#include "support/desktop_keys.h"
#include "support/edit_menu.h"
#include "tools/cri/cri_window.h"
#include "tools/customspace/custom_illuminant.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/space_templates.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/iso3664/iso3664_targets_dialog.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/edit_oracle.h"
#include "walk/number_box_table.h"
#include "walk/paste_table.h"
#include "walk/walk_fixture.h"
#include "walk/walk_keys.h"
#include "walk/walk_random.h"

using namespace AppTestSupport;
using namespace WalkSupport;
using namespace TestSupport;
namespace GV = GlobalVariables;

namespace {

// An editable text: a box, or a cell of a list with the editor it opens.
struct Editable {
    std::string key;       // window, name, member, mode
    QPointer<QLineEdit> box;
    QPointer<ListBox> list;
    int row = -1, column = -1;
    const NumberBox* number = nullptr;  // null: a text, not a number
    std::function<void()> mode;         // sets the window's mode again

    bool cellOpen() const {
        return list && list->isEditing() && list->currentRow() == row && list->currentColumn() == column;
    }
    QLineEdit* editor() const { return list ? (cellOpen() ? list->activeEditor() : nullptr) : box.data(); }
    QString text() const {
        if (list) return cellOpen() ? list->activeEditor()->text() : list->Cell(row, column);
        return box ? box->text() : QString();
    }
    QWidget* window() const { return list ? list->window() : box ? box->window() : nullptr; }
    bool alive() const { return list ? row < list->ListCount() : box != nullptr; }
};

// What a step was, for what the history must do after it.
enum class Kind { Edit, Undo, Redo, Other };

// The texts of every box of a window, by box.
using Boxes = std::vector<std::pair<QPointer<QLineEdit>, QString>>;

Boxes boxesOf(QWidget* window) {
    Boxes all;
    if (!window) return all;
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) all.emplace_back(e, e->text());
    return all;
}

// The first box whose text differs between two looks at the window, as
// "name: now, was"; empty when none does. A box that came or went with a
// list's cell editor is not compared, nor one that follows the window's
// choices, which an undo of a value leaves as they are.
std::string firstDifference(const Boxes& wanted, const Boxes& now, const QLineEdit* edited) {
    for (const auto& [box, text] : wanted) {
        if (!box || box == edited) continue;
        for (const auto& [b, t] : now)
            if (b == box && t != text) {
                std::string name = box->objectName().toStdString();
                if (name.empty()) name = box->metaObject()->className();
                const int index = ControlIndex::of(box.data());
                if (index >= 0) name += "(" + std::to_string(index) + ")";
                return name + " reads " + t.toStdString() + ", wanted " + text.toStdString();
            }
    }
    return {};
}

class EditWalk : public WalkSupport::Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        GV::PrefRGBvsRGB_clipXYZ = "1";
        guard_.stop();  // the dialogs here are shown on purpose
    }
    void TearDown() override {
        if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG")) {
            std::cout << walked_ << " texts walked, " << steps_ << " steps\n";
            for (const std::string& f : faults_) std::cout << "FAULT " << f << "\n";
        }
        Walk::TearDown();
    }

    // Every editable box of the window, walked in its mode (set again
    // before each sequence).
    void walkBoxes(QWidget& window, const std::string& modeName, const std::function<void()>& mode = {}) {
        if (mode) mode();
        show(window);
        std::vector<QPointer<QLineEdit>> boxes;
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) boxes.emplace_back(box);
        nameControls(window);
        for (const QPointer<QLineEdit>& box : boxes) {
            if (mode) mode();
            processEvents();
            if (!box || !box->isVisibleTo(&window) || !box->isEnabled() || box->isReadOnly()) continue;
            if (qobject_cast<QComboBox*>(box->parentWidget())) continue;
            Editable t;
            t.box = box;
            const std::string cls = window.metaObject()->className();
            std::string name = box->objectName().toStdString();
            name = name.substr(0, name.find('('));
            const int index = ControlIndex::of(box);
            t.key = cls + " " + (name.empty() ? std::string(box->metaObject()->className()) : name) + "(" +
                    (index >= 0 ? std::to_string(index) : "at " + std::to_string(box->x()) + "," + std::to_string(box->y())) +
                    ") [" + modeName + "]";
            for (const NumberBox& b : numberBoxes())
                if (cls == b.window && name == b.name) t.number = &b;
            t.mode = mode;
            walk(t);
        }
    }

    void show(QWidget& window) {
        if (!window.isVisible()) window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        processEvents();
    }

    // The walk of one text: sequences of random steps, each checked.
    void walk(Editable& t) {
        ++walked_;
        if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG")) std::cout << "walks " << t.key << std::endl;
        Random rnd{std::mt19937_64(walkSeedOf(seed_, t.key))};
        log_.clear();
        const int steps = walkSteps();
        for (int done = 0; done < steps && t.alive();) {
            if (t.mode) t.mode();
            if (!enter(t, "click")) return;
            const int length = 3 + rnd.below(8);
            for (int i = 0; i < length && done < steps; ++i, ++done, ++steps_)
                if (!step(t, rnd)) return;
            if (!fixedPoint(t)) return;
        }
    }

    // The text clicked and given the keys; false (a fault) when it cannot be.
    bool enter(Editable& t, const std::string& token) {
        if (!t.alive()) return false;
        QWidget* window = t.window();
        if (!window->isVisible()) window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (t.list) {
            for (int tries = 0; tries < 2 && !t.cellOpen(); ++tries) {
                QTableWidgetItem* it = t.list->item(t.row, t.column);
                if (!it) break;
                QTest::mouseClick(t.list->viewport(), Qt::LeftButton, {}, t.list->visualItemRect(it).center());
                processEvents();
            }
            if (!t.cellOpen()) return fail(t, token + " opens no editor in the cell");
        } else {
            if (!t.box->isVisible() || !t.box->isEnabled()) return fail(t, token + ": the box is hidden or disabled");
            QTest::mouseClick(t.box, Qt::LeftButton);
        }
        QLineEdit* e = t.editor();
        e->setFocus(Qt::MouseFocusReason);
        processEvents();
        log_.push_back(token + " -> " + quoted(t.text()));
        return true;
    }

    void key(Editable& t, const Keystroke& k) {
        if (QLineEdit* e = t.editor()) press(*e, k);
        processEvents();
    }

    // An item of the Edit menu, run on the text that has the keys (a cell's
    // editor too) by the mouse on the window's menu bar, or triggered in a
    // dialog, which has none; its name.
    std::string menu(Editable& t, const char* item) {
        if (QLineEdit* e = t.editor()) e->setFocus();
        QAction* a = MenuBar1::instance().item(QString::fromLatin1(item));
        auto* main = qobject_cast<QMainWindow*>(t.window());
        const bool cell = t.list && t.cellOpen();
        if (main && main->menuBar() && main->menuBar()->isVisible()) chooseFromEditMenu(*main, item);
        else a->trigger();
        processEvents();
        if (cell && !t.cellOpen()) ADD_FAILURE() << t.key << ": the cell's editor closed at Edit > " << item;
        return "Edit > " + a->text().remove(QLatin1Char('&')).toStdString();
    }

    // A key of the history's checks, noted on the step's line.
    void checkKey(Editable& t, const Keystroke& k) {
        key(t, k);
        log_.back() += std::string(log_.back().find(" | ") == std::string::npos ? " | " : ", ") + k.name + " -> " +
                       quoted(t.text());
    }

    // A caret, a selection or the whole text before an edit; its keys.
    std::string place(Editable& t, Random& rnd, bool selection) {
        const int n = int(t.text().size());
        const int kind = selection ? rnd.weighted({1, 6, 3}) : rnd.weighted({6, 3, 3, 1});
        std::string keys;
        const auto repeat = [&](const Keystroke& k, int times) {
            for (int i = 0; i < times; ++i) key(t, k);
            if (times > 0) keys += std::string(k.name) + (times > 1 ? "x" + std::to_string(times) : "") + " ";
        };
        switch (kind) {
        case 0: break;  // where the caret is
        case 1: {       // a selection from a random caret
            const int from = rnd.below(n + 1);
            repeat(kHome, 1);
            repeat(kRight, from);
            repeat(kShiftRight, 1 + rnd.below(std::max(1, n - from)));
            break;
        }
        case 2:  // the whole text
            repeat(kSelectAll, 1);
            break;
        default: {  // a random caret
            const int at = rnd.below(n + 1);
            if (rnd.chance(0.5)) {
                repeat(kHome, 1);
                repeat(kRight, at);
            } else {
                repeat(kEnd, 1);
                repeat(kLeft, n - at);
            }
        }
        }
        return keys;
    }

    QString randomKeys(Random& rnd, const Editable& t, int count) {
        QString s;
        for (int i = 0; i < count; ++i) {
            const QString& from = t.number ? (rnd.chance(0.85) ? kNumberKeys : kOtherKeys)
                                           : (rnd.chance(0.6) ? kLetters : rnd.chance(0.7) ? kNumberKeys : kOtherKeys);
            s += from[rnd.below(int(from.size()))];
        }
        return s;
    }

    // A string to paste: a number as people copy one (spaces, many digits,
    // a line break), or any characters.
    QString randomPaste(Random& rnd, const Editable& t) {
        if (!rnd.chance(0.6)) return randomKeys(rnd, t, rnd.below(9));
        QString s;
        if (rnd.chance(0.2)) s += ' ';
        if (rnd.chance(0.3)) s += '-';
        for (int i = rnd.below(4); i > 0; --i) s += QChar('0' + rnd.below(10));
        if (rnd.chance(0.7)) {
            s += rnd.chance(0.8) ? '.' : ',';
            for (int i = 1 + rnd.below(rnd.chance(0.3) ? 14 : 4); i > 0; --i) s += QChar('0' + rnd.below(10));
        }
        if (rnd.chance(0.1)) s.insert(rnd.below(int(s.size()) + 1), '\n');
        if (rnd.chance(0.2)) s += ' ';
        return s;
    }

    // What the program writes into the text: a number of the box's format
    // within its limits, or a word.
    QString randomWrite(Random& rnd, const Editable& t) {
        if (!t.number) return QStringLiteral("walk") + QString::number(rnd.below(100));
        const Limits l = t.number->limits(*t.editor());
        const double lo = std::isfinite(l.minimum) ? l.minimum : -1, hi = std::isfinite(l.maximum) ? l.maximum : 1;
        const double v = lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(rnd.g);
        const int f = t.number->format;
        const int decimals = f >= 0 ? f : std::fabs(v) < 9.995 ? 2 : std::fabs(v) < 99.95 ? 1 : 0;
        const std::string mask = "-#" + (decimals > 0 ? "." + std::string(std::size_t(decimals), '0') : std::string());
        return QString::fromStdString(Text::formatMask(v, mask));
    }

    Caret caretOf(Editable& t) {
        if (QLineEdit* e = t.editor()) return WalkSupport::caretOf(*e);
        return {t.text()};
    }

    // What a deletion from c left: exactly what a plain line edit leaves,
    // or the text unchanged (refused, or nothing to delete); a name left
    // blank may take its default.
    std::string deletionFault(Editable& t, const Caret& c, const Keystroke& k) {
        if (QLineEdit* e = t.editor()) return WalkSupport::deletionFault(*e, c, k, t.number != nullptr);
        const QString now = t.text(), wanted = platformEdit(c, k).text;  // the cell's editor closed
        if (now == c.text || now == wanted || (wanted.trimmed().isEmpty() && !t.number)) return {};
        return std::string(k.name) + " left " + quoted(now) + ", wanted " + quoted(wanted);
    }

    // Typed keys, each judged as it is typed; the first fault.
    std::string type(Editable& t, const QString& keys) {
        const std::optional<Limits> limits =
            t.number && t.editor() ? std::optional<Limits>(t.number->limits(*t.editor())) : std::nullopt;
        for (const QChar c : keys) {
            QLineEdit* e = t.editor();
            if (!e) break;
            const Caret before = WalkSupport::caretOf(*e);
            typeKey(*e, c);
            processEvents();
            if (QLineEdit* after = t.editor())
                if (std::string f = typingFault(*after, before, c, limits); !f.empty()) return f;
        }
        return {};
    }

    // A paste of the paste table over the whole number box: the number it
    // says, or refused whole with one beep; the fault, or empty.
    std::string pasteFromTable(Editable& t, Random& rnd, std::string& what) {
        const PastedNumber& p = pastedNumbers()[std::size_t(rnd.below(int(pastedNumbers().size())))];
        key(t, kSelectAll);
        const QString before = t.text();
        const int beepsBefore = beeps();
        QApplication::clipboard()->setText(p.text);
        what = "Ctrl+A " + (rnd.chance(0.25) ? menu(t, "EditPaste") : (key(t, kPaste), kPaste.name)) + " of " +
               quoted(p.text);
        QLineEdit* e = t.editor();
        if (!e) return "the box lost its editor at the paste";
        return pasteFault("the paste", before, t.text(), beeps() - beepsBefore,
                          pasteTakes(p, *t.number, t.number->limits(*e)));
    }

    // One random step and the history's checks after it.
    bool step(Editable& t, Random& rnd) {
        if (!t.editor() && !enter(t, "click")) return false;
        QString before = t.text();
        Boxes beforeAll = boxesOf(t.window());
        std::string what, deletion;
        Kind kind = Kind::Edit;
        const int choice = rnd.weighted({30, 10, 8, 10, 6, 6, 10, 6, 4, 5, t.number ? 6 : 0});
        switch (choice) {
        case 0: {  // typed characters, and now and then a deletion right where typing left the caret
            what = place(t, rnd, false);
            const QString keys = randomKeys(rnd, t, 1 + rnd.below(4));
            deletion = type(t, keys);
            what += "typed " + quoted(keys);
            if (!deletion.empty() || !rnd.chance(0.5)) break;
            log_.push_back(what + " -> " + quoted(t.text()));
            before = t.text();
            beforeAll = boxesOf(t.window());
            const Keystroke* deletions[] = {&kBackSpace, &kDelete, &kWordBackSpace, &kWordDelete};
            const Keystroke& k = *deletions[rnd.weighted({6, 2, 2, 1})];
            const int times = 1 + rnd.below(2);
            for (int i = 0; i < times && deletion.empty() && t.editor(); ++i) {
                const Caret c = caretOf(t);
                key(t, k);
                deletion = deletionFault(t, c, k);
            }
            what = std::string("then ") + k.name + (times > 1 ? " x" + std::to_string(times) : "") + " at the caret";
            if (times > 1) kind = Kind::Other;  // whether two deletions are one step or two is the history's own
            break;
        }
        case 1:
        case 2: {
            what = place(t, rnd, false);
            const bool word = rnd.chance(0.25);
            const Keystroke& k = choice == 1 ? (word ? kWordBackSpace : kBackSpace) : (word ? kWordDelete : kDelete);
            const Caret c = caretOf(t);
            key(t, k);
            what += k.name;
            deletion = deletionFault(t, c, k);
            break;
        }
        case 10:
            deletion = pasteFromTable(t, rnd, what);
            break;
        case 3: {
            what = place(t, rnd, false);
            const QString s = randomPaste(rnd, t);
            QApplication::clipboard()->setText(s);
            what += (rnd.chance(0.25) ? menu(t, "EditPaste") : (key(t, kPaste), kPaste.name)) + " of " + quoted(s);
            break;
        }
        case 4:
            what = place(t, rnd, true);
            what += rnd.chance(0.25) ? menu(t, "EditCut") : (key(t, kCut), kCut.name);
            break;
        case 5:
            what = place(t, rnd, true);
            what += menu(t, "EditClear");
            break;
        case 6:
            what = rnd.chance(0.25) ? menu(t, "EditUndo") : (key(t, kUndo), kUndo.name);
            kind = Kind::Undo;
            break;
        case 7:
            key(t, kRedo);
            what = kRedo.name;
            kind = Kind::Redo;
            break;
        case 8: {
            const QString s = randomWrite(rnd, t);
            if (t.list) t.list->setCell(t.row, t.column, s);
            else if (auto* f = qobject_cast<TextField*>(t.box.data())) f->setText(s);
            else t.box->setText(s);
            processEvents();
            what = "program writes " + quoted(s);
            kind = Kind::Other;
            break;
        }
        default:
            key(t, kTab);
            log_.push_back("Tab -> " + quoted(t.text()));
            if (!enter(t, "click back")) return false;
            what = "(Tab out and back)";
            kind = Kind::Other;
            break;
        }
        const QString after = t.text();
        log_.push_back(what + " -> " + quoted(after));
        if (!deletion.empty()) return fail(t, deletion);
        return history(t, before, after, beforeAll, boxesOf(t.window()), kind, what);
    }

    // Undo then redo, and redo then undo, after a step from `before` to
    // `after`: one Ctrl+Z undoes an edit and Ctrl+Shift+Z redoes it, an undo
    // is redone, and each pair gives back the text. A key of a pair that
    // changes nothing may have met an undo step that changes nothing or the
    // end of the history; the other key of the pair then changed the text, and
    // a third key must take it back.
    bool history(Editable& t, const QString& before, const QString& after, const Boxes& beforeAll,
                 const Boxes& afterAll, Kind kind, const std::string& what) {
        if (!t.editor() && !enter(t, "click")) return false;
        const bool changed = before != after;
        // The edited text, and every other box of the window with it.
        const auto reads = [&](const QString& wanted, const Boxes& all, const std::string& how) {
            const QString now = t.text();
            if (now != wanted) return fail(t, how + " reads " + quoted(now) + ", wanted " + quoted(wanted));
            const std::string other = firstDifference(all, boxesOf(t.window()), t.editor());
            return other.empty() || fail(t, how + ": " + other);
        };
        const auto pair = [&](const Keystroke& first, const Keystroke& second, const QString& firstReads,
                              const Boxes& firstAll, const std::string& firstHow) {
            if (!t.editor() && !enter(t, "click")) return false;
            checkKey(t, first);
            const QString one = t.text();
            if (!firstHow.empty() && !reads(firstReads, firstAll, firstHow + " after " + what)) return false;
            checkKey(t, second);
            const std::string how = std::string(first.name) + " then " + second.name + " after " + what;
            if (one != after) return reads(after, afterAll, how);
            if (t.text() == after) return true;
            checkKey(t, first);
            return reads(after, afterAll, how + " then " + first.name);
        };
        if (kind == Kind::Undo)
            return pair(kRedo, kUndo, before, beforeAll, changed ? "Ctrl+Shift+Z" : "") &&
                   pair(kUndo, kRedo, {}, {}, "");
        const bool edit = changed && (kind == Kind::Edit || kind == Kind::Redo);
        return pair(kUndo, kRedo, before, beforeAll, edit ? "one Ctrl+Z" : "") &&
               pair(kRedo, kUndo, after, afterAll, changed && kind == Kind::Edit ? "Ctrl+Shift+Z (nothing to redo)" : "");
    }

    // The text left by Tab, typed again into the selected box, reads the
    // same, before and after Tab; it lies within the limits and the decimals.
    bool fixedPoint(Editable& t) {
        if (!t.editor() && !enter(t, "click")) return false;
        key(t, kTab);
        const QString left = t.text();
        log_.push_back("Tab -> " + quoted(left));
        if (t.number && t.number->showsBeyondLimits && t.editor()) {
            // A value the program wrote beyond the typing limits stays; typed, it would be cut.
            const double v = Text::toNumber(left.toStdString(), Text::systemDecimalSeparator());
            const Limits l = t.number->limits(*t.editor());
            if (v < l.minimum || v > l.maximum) return true;
        }
        if (!enter(t, "click")) return false;
        t.editor()->selectAll();  // as a drag over the whole text does
        for (const QChar c : left) {
            if (QLineEdit* e = t.editor()) typeKey(*e, c);
            processEvents();
        }
        log_.push_back("selected all, typed " + quoted(left) + " -> " + quoted(t.text()));
        if (t.text() != left) return fail(t, "the text left by Tab, typed again, reads " + quoted(t.text()));
        key(t, kTab);
        log_.push_back("Tab -> " + quoted(t.text()));
        if (t.text() != left) return fail(t, "the text left by Tab, typed again and left, reads " + quoted(t.text()));
        if (!t.number) {
            const QLineEdit* e = t.list ? nullptr : t.box.data();
            if (e && e->maxLength() < 32767 && left.size() > e->maxLength())
                return fail(t, "the text is longer than the box's limit of " + std::to_string(e->maxLength()));
            return true;
        }
        return withinBox(t, left);
    }

    bool withinBox(Editable& t, const QString& text) {
        const char mark = Text::systemDecimalSeparator();
        const std::string s = text.toStdString();
        std::size_t i = 0, digits = 0, decimals = 0;
        if (i < s.size() && s[i] == '-') ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
        if (i < s.size() && s[i] == mark)
            for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits, ++decimals;
        if (i != s.size() || digits == 0) return fail(t, "the text left by Tab is not a number");
        const double v = Text::toNumber(s, mark);
        const Limits l = t.number->limits(*t.editor());
        if (v < l.minimum - 1e-9 || v > l.maximum + 1e-9)
            return fail(t, "the text left by Tab lies outside " + std::to_string(l.minimum) + " to " +
                               std::to_string(l.maximum));
        const int f = t.number->format;
        const std::size_t most = std::size_t(f >= 0 ? f : std::fabs(v) < 10 ? 2 : std::fabs(v) < 100 ? 1 : 0);
        if (decimals > most) return fail(t, "the text left by Tab shows more than " + std::to_string(most) + " decimals");
        return true;
    }

    // A fault with what replays it; the text's walk stops there.
    bool fail(const Editable& t, const std::string& what) {
        std::ostringstream s;
        s << "VELQUOR_WALK_SEED=" << seed_ << " VELQUOR_WALK_STEPS=" << walkSteps() << ", " << t.key << ": " << what
          << "\n    steps:";
        for (std::size_t i = 0; i < log_.size(); ++i) s << "\n      " << i + 1 << ". " << log_[i];
        faults_.push_back(s.str());
        return false;
    }

    // RGB vs RGB with L*a*b* and L*u*v* entry on one side (0 or 1).
    void walkLabAndLuvEntry(int side) {
        Window1& w = Window1::instance();
        for (int luv = 0; luv < 2; ++luv)
            walkBoxes(w, std::string("side ") + char('1' + side) + (luv ? " L*u*v* entry" : " L*a*b* entry"),
                      [&w, side, luv] {
                          CheckBox* in = side == 0 ? w.Sp1LabIn : w.Sp2LabIn;
                          PopupMenu* list = side == 0 ? w.Sp1LabList : w.Sp2LabList;
                          if (!in->Value()) in->setValue(true);
                          if (list->ListIndex() != luv) list->setListIndex(luv);
                      });
    }

    void expectNoFaults(int least = 1) {
        EXPECT_GE(walked_, least) << "texts walked";
        std::string all;
        for (std::size_t i = 0; i < faults_.size() && i < 12; ++i) all += "\n  " + faults_[i];
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " texts failed (after each step one Ctrl+Z undoes it and "
                                                          "Ctrl+Shift+Z redoes it), the first:"
                                     << all;
    }

    const std::uint64_t seed_ = walkSeed();
    std::vector<std::string> log_, faults_;
    int walked_ = 0, steps_ = 0;
};

// RGB vs RGB with R'G'B' entry on both sides.
TEST_F(EditWalk, RgbVsRgbRgbEntry) {
    Window1& w = Window1::instance();
    walkBoxes(w, "R'G'B' entry", [&w] {
        if (w.Sp1LabIn->Value()) w.Sp1LabIn->setValue(false);
        if (w.Sp2LabIn->Value()) w.Sp2LabIn->setValue(false);
    });
    expectNoFaults(6);
}

// RGB vs RGB with L*a*b* and L*u*v* entry, each side a test of its own
// that fits one test's time limit on a loaded machine.
TEST_F(EditWalk, RgbVsRgbLabAndLuvEntryOnSide1) {
    walkLabAndLuvEntry(0);
    expectNoFaults(6);
}
TEST_F(EditWalk, RgbVsRgbLabAndLuvEntryOnSide2) {
    walkLabAndLuvEntry(1);
    expectNoFaults(6);
}

TEST_F(EditWalk, MunsellAndDensityYuleNielsen) {
    walkBoxes(Munsell::instance(), "as opened");
    Density& d = Density::instance();
    walkBoxes(d, "Yule-Nielsen", [&d] {
        if (d.D_TestSel->ListIndex() != 1) d.D_TestSel->setListIndex(1);  // dot gain
        if (d.D_EqSel->ListIndex() != 1) d.D_EqSel->setListIndex(1);
    });
    expectNoFaults(7);
}

// Graph's sample names, ISO 3664's target sizes and its report forms.
TEST_F(EditWalk, GraphNamesAndIso3664TargetsAndForms) {
    walkBoxes(Graph::instance(), "as opened");
    walkBoxes(ISO_Targets::instance(), "as opened");
    walkBoxes(ISOReportForm::instance(ISOReportForm::Kind::Print), "print");
    walkBoxes(ISOReportForm::instance(ISOReportForm::Kind::Monitor), "monitor");
    expectNoFaults(5);
}

// The CRI list's name cells (three lamps) and the report selector's fields.
TEST_F(EditWalk, CriNameCellsAndReportFields) {
    CRI& w = CRI::instance();
    show(w);
    for (double kelvin : {2700.0, 4000.0, 6500.0}) {
        const auto s = TestLamps::blackBody(kelvin);
        for (std::size_t i = 0; i < 71; ++i) w.SAMPLES_spectrum5nm(i, static_cast<std::size_t>(w.SAMPLES_Number)) = s[i];
        ASSERT_TRUE(w.input_PROCESS(w.SAMPLES_Number));
        w.appendRow(QStringLiteral("Ambient-%1").arg(w.SAMPLES_Number + 1));
        w.displayUpdate();
    }
    processEvents();
    for (int row = 0; row < w.MeasList->ListCount(); ++row) {
        Editable t;
        t.list = w.MeasList;
        t.row = row;
        t.column = 2;  // the name
        t.key = "CRI MeasList name cell, row " + std::to_string(row + 1);
        walk(t);
    }
    bool cancel = false;
    CRI_TM3018reports reports(cancel, [] { return std::optional<QString>(); });
    walkBoxes(reports, "as opened");
    expectNoFaults(4);
}

// The custom space's modes: as opened, and the custom row with a detailed
// and with a simple curve.
class CustomSpaceWalk : public EditWalk {
protected:
    void SetUp() override {
        EditWalk::SetUp();
        d_ = &CustomSpace::SpaceDefine::instance();
    }
    CustomSpace::SpaceDefine* d_ = nullptr;
    void templates(int first, int last) {
        for (int r = first; r <= last && r < CustomSpace::kCustomSpaceRow; ++r)
            walkBoxes(*d_, "template " + d_->tables.spaceStr[std::size_t(r)],
                      [this, r] { CustomSpace::selectRow(d_->spaceSel, r); });
        d_->hide();
    }
};

TEST_F(CustomSpaceWalk, AsOpenedAndBothCurveModes) {
    walkBoxes(*d_, "as opened");
    int simple = 0;
    while (simple < CustomSpace::kCustomGammaRow && d_->tables.gammaParam[std::size_t(simple)][0] != 0) ++simple;
    for (const auto& [name, row] : {std::pair<std::string, int>{"detailed curve", CustomSpace::kCustomGammaRow},
                                    {"simple curve", simple}})
        walkBoxes(*d_, "custom space, " + name, [this, row] {
            CustomSpace::selectRow(d_->spaceSel, CustomSpace::kCustomSpaceRow);
            CustomSpace::selectRow(d_->gammaSel, row);
        });
    d_->hide();
    expectNoFaults(15);
}

// Four templates a test, so that each fits one test's time limit on a loaded machine.
TEST_F(CustomSpaceWalk, Templates1To4) {
    templates(0, 3);
    expectNoFaults(4);
}
TEST_F(CustomSpaceWalk, Templates5To8) {
    templates(4, 7);
    expectNoFaults(4);
}
TEST_F(CustomSpaceWalk, Templates9To12) {
    templates(8, 11);
    expectNoFaults(4);
}
TEST_F(CustomSpaceWalk, Templates13To16) {
    templates(12, 15);
    expectNoFaults(4);
}
TEST_F(CustomSpaceWalk, Templates17To20) {
    templates(16, 19);
    expectNoFaults(4);
}
TEST_F(CustomSpaceWalk, Templates21To24) {
    templates(20, 23);
    expectNoFaults(4);
}

// The custom illuminant in each of its rows.
TEST_F(EditWalk, CustomIlluminantInEveryRow) {
    CustomSpace::CustomIlluminant illuminant(CustomSpace::SpaceDefine::instance());
    illuminant.setAttribute(Qt::WA_DeleteOnClose, false);  // on the stack here; OK closes it
    for (int row = 0; row < illuminant.illuminSel->ListCount(); ++row)
        walkBoxes(illuminant, "row " + illuminant.illuminSel->List(row).toStdString(), [&illuminant, row] {
            if (illuminant.illuminSel->ListIndex() != row) illuminant.illuminSel->setListIndex(row);
        });
    illuminant.hide();
    CustomSpace::SpaceDefine::instance().hide();
    expectNoFaults(1);
}

// The windows and dialogs that the cases above leave: as they open.
TEST_F(EditWalk, EveryOtherWindowAndDialogAsOpened) {
    const std::set<std::string> own{"Window1", "Munsell", "Density", "Graph", "CRI", "ISO_Targets", "ISOReportForm",
                                    "CRI_TM3018reports", "CustomSpace::SpaceDefine", "CustomSpace::CustomIlluminant"};
    const auto look = [&](QWidget& w) {
        if (!own.count(w.metaObject()->className())) walkBoxes(w, "as opened");
    };
    for (int row = 0; row < ToolTable::kTools; ++row) {
        ToolWindow& w = ToolTable::window(row);
        look(w);
        closeAllWindows();
    }
    showEveryDialog(look);
    guard_.stop();
    expectNoFaults(1);
}

}  // namespace
