// What the ISO 3664+ window keeps in its history besides its controls: the
// store of readings and verdicts that its test, grid, reference, position and
// tone choices computed. An undo or a redo puts it back (a running take-all
// sequence keeps its own place), lays the window out for the test and shows
// the position, verdicts and grids again.
#include "app/widgets/window_history.h"
#include "state/GlobalVariables.h"
#include "tools/iso3664/iso3664_window.h"

Q_DECLARE_METATYPE(ISO3664Model::Store)

void ISO3664::keepHistory() {
    // A running take-all sequence keeps its own place: it is not kept.
    WindowHistory::of(this).setWindowState([this] {
        ISO3664Model::Store kept = store;
        kept.ISO_TFmode = kept.ISO_TFposition = 0;
        kept.InputWasEnabled = false;
        return QVariant::fromValue(kept);
    }, [this](const QVariant& state) {
        if (!state.canConvert<ISO3664Model::Store>()) return;
        ISO3664Model::Store kept = state.value<ISO3664Model::Store>();
        kept.ISO_TFmode = store.ISO_TFmode;
        kept.ISO_TFposition = store.ISO_TFposition;
        kept.InputWasEnabled = store.InputWasEnabled;
        store = kept;
        GlobalVariables::PrefISO_GridSelect = ISO_gridSel[1]->Value() ? 1 : 0;
        GlobalVariables::PrefViewCondISO = ISO_testSel->Text().toStdString();
        layOutForTest();
        showGoals();
        ISOdataBox[4]->setVisible(ISO_CRIsel->Text() == QLatin1String("Auto"));
        showToneTestGoal(ColorTone_TestSel[0]->Value());
        ISO_unifComp();
        ISO_PassFail_Unif(store.ISO_test);
        showPosition();
        for (Canvas* c : findChildren<Canvas*>()) c->update();
    });
}
