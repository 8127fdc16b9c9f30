// The dialog tests' fixture: a fresh "Custom RGB space" dialog, shown and
// active so that focus events run, and helpers that type, paste and read.
#pragma once
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "custom_space_fixture.h"
#include "support/desktop_keys.h"
#include "support/locale_scope.h"
#include "tools/customspace/space_define.h"

namespace CustomSpaceTest {

class DialogFixture : public Fixture {
protected:
    void TearDown() override {
        if (auto* d = CustomSpace::SpaceDefine::existing()) d->Cancel_Action();
        settle();
        Fixture::TearDown();
    }

    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Opens the dialog on the stored custom space with the given code.
    CustomSpace::SpaceDefine& open(const std::string& code = "99020101") {
        installDefaultCustomSpace(code);
        return openInstalled();
    }
    // Opens the dialog on the module's custom space as it stands.
    CustomSpace::SpaceDefine& openInstalled() {
        auto& d = CustomSpace::SpaceDefine::instance();
        d.show();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        return d;
    }

    static std::string text(const QLineEdit* f) { return f->text().toStdString(); }

    // Focus in the field, the caret at pos (or the whole text selected), then the keys.
    static void type(CustomSpace::EntryField* f, const QString& keys, int pos = -1) {
        f->setFocus();
        if (pos < 0)
            f->selectAll();
        else
            f->setSelStart(pos);
        TestSupport::typeText(*f, keys);
    }
    static void key(CustomSpace::EntryField* f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(f, k, m);
    }
    // Pastes text over the whole field.
    static void paste(CustomSpace::EntryField* f, const QString& t) {
        QApplication::clipboard()->setText(t);
        f->setFocus();
        f->selectAll();
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    }
    static std::string colour(const QColor& c) { return c.name().toStdString(); }
};

// A field of the dialog by its name: "white x", "offset", "R y", "space name"...
inline CustomSpace::EntryField* fieldNamed(CustomSpace::SpaceDefine& d, const std::string& name) {
    if (name == "white x") return d.illuminInfo[0];
    if (name == "white y") return d.illuminInfo[1];
    if (name == "offset") return d.gammaInfo[0];
    if (name == "gamma") return d.gammaInfo[1];
    if (name == "transition") return d.gammaInfo[2];
    if (name == "slope") return d.gammaInfo[3];
    if (name == "simple gamma") return d.gammaSimpleInv;
    if (name == "space name") return d.spaceName;
    if (name == "white name") return d.illuminDesc[0];
    const char* primaries[] = {"R x", "R y", "", "G x", "G y", "", "B x", "B y"};
    for (int i = 0; i < 8; ++i)
        if (name == primaries[i]) return d.primaryInfo[std::size_t(i)];
    ADD_FAILURE() << name;
    return nullptr;
}

}  // namespace CustomSpaceTest
